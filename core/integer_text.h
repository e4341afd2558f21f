#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

// A text that marks the digits after it as written in another base than ten,
// matched in either case.
struct IntegerPrefix {
    std::string_view text;
    int base;
};

// What a reader of the texts calls the numbers of a base.
struct IntegerKind {
    int base;
    std::string_view name;
};

// Every prefix the field's reader takes, and every kind of number with its
// name, plain decimal first: a new kind is a row in each. The build reads these
// rows to write the syntax into the manual page and the metainfo
// (cmake/StatedFacts.cmake): keep each row on a line of its own in this form.
inline constexpr std::array kIntegerPrefixes{
    IntegerPrefix{"$", 16},
    IntegerPrefix{"x", 16},
    IntegerPrefix{"0x", 16},
};
inline constexpr std::array kIntegerKinds{
    IntegerKind{10, "decimal"},
    IntegerKind{16, "hexadecimal"},
};

// Reads text in the field's integer syntax: leading spaces; an optional sign;
// then decimal digits within the signed 32-bit range, or a prefix and digits
// of its base whose value fits in 32 bits, taken as a signed 32-bit pattern.
// Anything else is no integer.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Plain decimal: no sign for non-negative values, no leading zeros.
std::string decimalText(std::int32_t value);

}  // namespace vorl
