#pragma once

#include <string>
#include <string_view>

namespace vorl {

// The name a desktop shows for the program when it sets none of its own: the
// executable's file name without its folder and without everything from its
// first dot on, every character after the first in lower case.
std::string applicationTitle(std::string_view programPath);

}  // namespace vorl
