#include "integer_text.h"

#include <algorithm>

namespace vorl {
namespace {

constexpr std::uint64_t kHexLimit = 0xFFFF'FFFFu;
constexpr std::uint64_t kPositiveLimit = 2'147'483'647u;
constexpr std::uint64_t kNegativeLimit = 2'147'483'648u;

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Accumulates digits while checking the limit after every digit, so that a
// text of any length cannot overflow the accumulator.
std::optional<std::uint64_t> digitsValue(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithAnyCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, lowerCase, lowerCase);
}

// The longest prefix that matches wins: "0x1" is hexadecimal, not a 0 followed
// by something else.
std::optional<std::string_view> hexDigitsAfterPrefix(std::string_view text) {
    std::optional<std::size_t> matched;
    for (std::string_view prefix : kHexPrefixes) {
        if (startsWithAnyCase(text, prefix) && prefix.size() > matched.value_or(0)) {
            matched = prefix.size();
        }
    }
    if (!matched) {
        return std::nullopt;
    }
    return text.substr(*matched);
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (const auto hexDigits = hexDigitsAfterPrefix(text)) {
        const auto pattern = digitsValue(*hexDigits, 16, kHexLimit);
        if (!pattern) {
            return std::nullopt;
        }
        // Two's complement throughout: -$80000000 stays the smallest value.
        const auto bits = static_cast<std::uint32_t>(*pattern);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    const auto magnitude = digitsValue(text, 10, negative ? kNegativeLimit : kPositiveLimit);
    if (!magnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string decimalText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace vorl
