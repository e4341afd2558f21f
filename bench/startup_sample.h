#pragma once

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
    double mapMs = 0;      // the window system maps its window
    double contentMs = 0;  // the window first shows its content
    double cpuMs = 0;      // processor time the program used until it was ended
    double rssMiB = 0;     // resident memory one second after the map
    double pssMiB = 0;     // the same, shared pages divided among their users
};
