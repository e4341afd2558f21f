// Start-up and memory of several programs on X11, measured round-robin in one
// run (see startup_rounds.h).
//
// usage: startup_bench [--rounds N] [--smaps DIR] NAME=TITLE=PROGRAM[ ARG...]...
#include <X11/Xlib.h>

#include <cstdio>

#include "startup_probe.h"
#include "startup_rounds.h"

int main(int argc, char** argv) {
    const StartupOptions options = parseStartupOptions(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    runStartupRounds(
        options,
        [display](const ProbedProgram& program, const std::string& smapsCopy) {
            return probeStartup(display, program, smapsCopy);
        },
        FirstFrame::AfterMap);
    XCloseDisplay(display);
    return 0;
}
