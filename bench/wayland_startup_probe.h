#pragma once

#include <optional>
#include <string>

#include "map_watch.h"
#include "startup_sample.h"

// Starts the program, waits for the compositor to show its window (its first
// frame with content), reads its memory a second after, and ends it. Nothing
// if no window appeared within the timeout.
std::optional<StartupSample> probeWaylandStartup(MapWatch& maps, const ProbedProgram& program,
                                                 const std::string& smapsCopy = {});
