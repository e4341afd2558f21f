#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorl {

// What ends a folder in a program's path on the system the program runs on: a
// slash, and on Windows, where a path is written C:\...\Vorl.exe, a backslash.
inline constexpr char kPathSeparators[] = {'/', static_cast<char>(std::filesystem::path::preferred_separator), '\0'};

// The name a desktop shows for the program when it sets none of its own: the
// executable's file name without its folder and without everything from its
// first dot on, every character after the first in lower case.
std::string applicationTitle(std::string_view programPath, std::string_view separators = kPathSeparators);

}  // namespace vorl
