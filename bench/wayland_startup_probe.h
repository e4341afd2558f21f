#pragma once

#include <optional>
#include <string>

#include "startup_sample.h"

// Starts the program under the sway listening on the given IPC socket, waits
// for sway to map its window, reads its memory a second after the map, and
// ends it. A Wayland window maps with its first buffer, which a toolkit
// commits once it has painted: the map is the first frame with content.
// Nothing if no window mapped within the timeout.
std::optional<StartupSample> probeWaylandStartup(const std::string& swaySocket, const ProbedProgram& program,
                                                 const std::string& smapsCopy = {});
