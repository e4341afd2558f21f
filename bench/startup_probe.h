#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

// A program whose start-up is measured, known by the title of its window.
struct ProbedProgram {
    std::string name;
    std::string title;
    std::vector<std::string> argv;
};

// One start of a program, timed from the moment it was spawned.
struct StartupSample {
    double mapMs = 0;      // the server maps its window
    double contentMs = 0;  // the window first shows more than one flat colour
    double cpuMs = 0;      // processor time the program used until it was ended
    double rssMiB = 0;     // resident memory one second after the map
    double pssMiB = 0;     // the same, shared pages divided among their users
};

// Starts the program, waits for its window to map and to show content,
// reads its memory a second after the map, and ends it. Nothing if the window
// did not show content within the timeout. When smapsCopy is given, the
// program's full memory map is written there as it was measured.
std::optional<StartupSample> probeStartup(Display* display, const ProbedProgram& program,
                                          const std::string& smapsCopy = {});
