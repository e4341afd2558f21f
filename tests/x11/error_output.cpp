/*
 * Keeps the text in an anonymous memory file and reads it with pread, which leaves the offset
 * shared with the writing program where it is.
 */
#include "error_output.h"

#include <sys/mman.h>
#include <unistd.h>

ErrorOutput::ErrorOutput() : fd_(memfd_create("vorl-stderr", MFD_CLOEXEC)) {}

ErrorOutput::~ErrorOutput() {
    close(fd_);
}

std::string ErrorOutput::text() const {
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    off_t at = 0;
    while ((count = pread(fd_, buffer, sizeof buffer, at)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
        at += count;
    }
    return text;
}
