/*
 * Measures one start of a program: arms the watch, spawns the program, waits for its window, reads
 * its memory and ends it.
 */
#include "wayland_startup_probe.h"

#include <chrono>
#include <thread>

#include "process_probe.h"

namespace {

using Clock = MapWatch::Clock;

constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kMemorySettle = std::chrono::seconds(1);

double millisSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

std::optional<StartupSample> probeWaylandStartup(MapWatch& maps, const ProbedProgram& program,
                                                 const std::string& smapsCopy) {
    // The watch must be armed before the spawn, or a quick program's window could appear
    // unnoticed.
    if (!maps.begin()) {
        return std::nullopt;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawnQuietly(program.argv);
    if (pid < 0) {
        return std::nullopt;
    }
    const std::optional<Clock::time_point> mapped = maps.awaitMap(pid, start + kTimeout);
    StartupSample sample;
    if (mapped) {
        sample.mapMs = sample.contentMs = millisSince(start, *mapped);
        // Counted from the map itself, so a late notice does not shift the moment of the memory
        // reading.
        std::this_thread::sleep_until(*mapped + kMemorySettle);
        const Memory memory = memoryOf(pid, smapsCopy);
        sample.rssMiB = memory.rssMiB;
        sample.pssMiB = memory.pssMiB;
    }
    // Runs without a window too, so that a timed-out program is not left running.
    sample.cpuMs = endProgram(pid);
    if (!mapped || sample.rssMiB <= 0) {
        return std::nullopt;
    }
    return sample;
}
