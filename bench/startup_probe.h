#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "startup_sample.h"

// Starts the program, waits for its window to map and to show content,
// reads its memory a second after the map, and ends it. Nothing if the window
// did not show content within the timeout. When smapsCopy is given, the
// program's full memory map is written there as it was measured.
std::optional<StartupSample> probeStartup(Display* display, const ProbedProgram& program,
                                          const std::string& smapsCopy = {});
