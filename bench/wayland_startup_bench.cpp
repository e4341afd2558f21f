// Start-up and memory of several programs as native Wayland clients,
// measured round-robin in one run (see startup_rounds.h): under weston where
// VORL_BENCH_MAP_LOG names the log of bench/weston_map_log_module, under
// mutter where VORL_BENCH_MUTTER_LOG names its output, else under the sway
// whose IPC socket SWAYSOCK names. The programs find the compositor as any
// client does.
//
// usage: wayland_startup_bench [--rounds N] [--smaps DIR] NAME=TITLE=PROGRAM[ ARG...]...
#include <cstdio>
#include <cstdlib>

#include "startup_rounds.h"
#include "wayland_startup_probe.h"

int main(int argc, char** argv) {
    const StartupOptions options = parseStartupOptions(argc, argv);
    std::unique_ptr<MapWatch> maps;
    if (const char* westonLog = std::getenv("VORL_BENCH_MAP_LOG")) {
        maps = watchWestonMaps(westonLog);
    } else if (const char* mutterLog = std::getenv("VORL_BENCH_MUTTER_LOG")) {
        maps = watchMutterMaps(mutterLog);
    } else if (const char* swaySocket = std::getenv("SWAYSOCK")) {
        maps = watchSwayMaps(swaySocket);
    } else {
        std::fprintf(stderr, "none of VORL_BENCH_MAP_LOG, VORL_BENCH_MUTTER_LOG and SWAYSOCK names a compositor\n");
        return 2;
    }
    runStartupRounds(
        options,
        [&maps](const ProbedProgram& program, const std::string& smapsCopy) {
            return probeWaylandStartup(*maps, program, smapsCopy);
        },
        FirstFrame::IsMap);
    return 0;
}
