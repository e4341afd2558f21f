#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// What the start-up benchmarks do to the program they measure, whatever its
// window system: start it without its chatter, read its memory, end it.

// Starts the program with its output thrown away; -1 if it could not start.
pid_t spawnQuietly(const std::vector<std::string>& argv);

struct Memory {
    double rssMiB = 0;
    double pssMiB = 0;
};

// The program's memory now; when smapsCopy is given, its full memory map is
// written there as it was measured.
Memory memoryOf(pid_t pid, const std::string& smapsCopy);

// Ends the program and returns the processor time it used, in milliseconds.
double endProgram(pid_t pid);
