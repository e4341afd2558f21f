/*
 * Runs a program as a child process and reads what it costs. The pid from spawnQuietly goes to
 * memoryOf, which reads /proc while the program is alive, and then to endProgram, which reaps it.
 * After endProgram the pid must not be used again.
 */
#include "process_probe.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

double smapsField(const std::string& rollup, const char* field) {
    std::istringstream lines(rollup);
    std::string line;
    while (std::getline(lines, line)) {
        // Only a match at the very start of the line counts. The number parser skips the padding
        // and stops at the unit, so "Rss:    2048 kB" gives 2.0 MiB.
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(std::strlen(field))) / 1024.0;
        }
    }
    // An unreadable file or a missing field ends here; probeStartup takes an RSS of 0 as a failed
    // measurement.
    return 0;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace

pid_t spawnQuietly(const std::vector<std::string>& argv) {
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    // The programs' chatter would bury the report.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // The program is taken as a path, without a search through PATH.
    const int failed = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed != 0 ? -1 : pid;
}

Memory memoryOf(pid_t pid, const std::string& smapsCopy) {
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string rollup = readFile(proc + "/smaps_rollup");
    if (!smapsCopy.empty()) {
        std::ofstream(smapsCopy) << readFile(proc + "/smaps");
    }
    return {smapsField(rollup, "Rss:"), smapsField(rollup, "Pss:")};
}

double endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    rusage usage{};
    // Blocks until this one child has ended, and fills in its user and system time, which are
    // added up below.
    wait4(pid, nullptr, 0, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}
