// Start-up and memory of several programs as native Wayland clients of sway,
// measured round-robin in one run (see startup_rounds.h). SWAYSOCK names
// sway's IPC socket; the programs find the compositor as any client does.
//
// usage: wayland_startup_bench [--rounds N] [--smaps DIR] NAME=TITLE=PROGRAM[ ARG...]...
#include <cstdio>
#include <cstdlib>

#include "startup_rounds.h"
#include "wayland_startup_probe.h"

int main(int argc, char** argv) {
    const StartupOptions options = parseStartupOptions(argc, argv);
    const char* socket = std::getenv("SWAYSOCK");
    if (socket == nullptr) {
        std::fprintf(stderr, "SWAYSOCK names no sway\n");
        return 2;
    }
    runStartupRounds(
        options,
        [socket](const ProbedProgram& program, const std::string& smapsCopy) {
            return probeWaylandStartup(socket, program, smapsCopy);
        },
        FirstFrame::IsMap);
    return 0;
}
