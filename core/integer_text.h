#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

// What marks hexadecimal digits, its letters in either case. The build reads
// this line to write the syntax into the manual page (cmake/StatedFacts.cmake):
// keep it on one line in this form.
inline constexpr std::array<std::string_view, 3> kHexPrefixes{"$", "x", "0x"};

// Reads text in the field's integer syntax: leading spaces; an optional sign;
// then decimal digits within the signed 32-bit range, or a hexadecimal prefix
// and digits whose value fits in 32 bits, taken as a signed 32-bit pattern.
// Anything else is no integer.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Plain decimal: no sign for non-negative values, no leading zeros.
std::string decimalText(std::int32_t value);

}  // namespace vorl
