#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// How the Wayland start-up bench learns that a program's window appeared: a
// Wayland window appears with its first buffer, which a toolkit commits only
// once painted, so its appearance is the first frame with content. Only the
// compositor sees it, and each tells it in its own way.
class MapWatch {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~MapWatch() = default;
    // Ready to tell of windows that appear from now on; false if it cannot.
    virtual bool begin() = 0;
    // When a window of the process appeared; nothing by the deadline.
    virtual std::optional<Clock::time_point> awaitMap(pid_t pid, Clock::time_point deadline) = 0;
};

// sway, listening on the given IPC socket, reports a new window as it maps.
std::unique_ptr<MapWatch> watchSwayMaps(const std::string& swaySocket);

// weston, with bench/weston_map_log_module loaded, logs each window's first
// frame to the given file.
std::unique_ptr<MapWatch> watchWestonMaps(const std::string& mapLog);

// mutter, run with MUTTER_DEBUG=window-state and its output in the given
// file, logs each window it shows.
std::unique_ptr<MapWatch> watchMutterMaps(const std::string& mutterLog);
