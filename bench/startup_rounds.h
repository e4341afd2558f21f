#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "startup_sample.h"

// Start-up and memory of several programs, measured round-robin in one run:
// every round starts each program once, in an order rotated from round to
// round, so that a slow spell of a shared machine falls on all of them. The
// first program is the subject; its time is also given as a ratio to each of
// the others, formed within each round.

struct StartupOptions {
    int rounds = 11;
    std::string smapsDir;
    std::vector<ProbedProgram> programs;
};

// usage: PROGRAM [--rounds N] [--smaps DIR] NAME=TITLE=PROGRAM[ ARG...]...
StartupOptions parseStartupOptions(int argc, char** argv);

// One start of the program; smapsCopy as for memoryOf. Nothing if no window
// showed in time.
using StartupProbe = std::function<std::optional<StartupSample>(const ProbedProgram&, const std::string& smapsCopy)>;

enum class FirstFrame {
    AfterMap,  // the window maps empty, and its content comes later
    IsMap,     // the window maps with its first painted frame
};

// Runs the rounds and prints the report on standard output.
void runStartupRounds(const StartupOptions& options, const StartupProbe& probe, FirstFrame firstFrame);
