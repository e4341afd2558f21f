#pragma once

#include <string>
#include <vector>

#include "vorl_program.h"

// The Windows program under Wine in the given Wine prefix, made on first use.
ProgramLaunch programLaunchInPrefix(const std::string& prefix);

// Runs a Windows program of Wine's own (reg, for one) in the prefix to its
// end; false if it failed or hung.
bool runInPrefix(const std::string& prefix, const std::vector<std::string>& arguments);
