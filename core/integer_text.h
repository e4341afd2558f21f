#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

// Reads text in the field's integer syntax: leading spaces; an optional sign;
// then decimal digits within the signed 32-bit range, or a hexadecimal prefix
// ($, x, X, 0x, 0X) and digits whose value fits in 32 bits, taken as a signed
// 32-bit pattern. Anything else is no integer.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Plain decimal: no sign for non-negative values, no leading zeros.
std::string decimalText(std::int32_t value);

}  // namespace vorl
