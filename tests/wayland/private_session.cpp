/*
 * Adopts orphaned descendants so that they can be reaped here, and probes a process group with
 * signal 0 for survivors.
 */
#include "private_session.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>

void adoptOrphans() {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

bool sessionIsEmpty(qint64 session) {
    const auto group = static_cast<pid_t>(session);
    while (::waitpid(-group, nullptr, WNOHANG) > 0) {
    }
    return ::kill(-group, 0) != 0 && errno == ESRCH;
}
