/*
 * Converts between text and 32-bit integers. parseInteger strips leading blanks and one sign, then
 * lets a prefix choose the base; without one the digits are decimal. Prefixed digits are read as a
 * 32-bit pattern, decimal ones as a magnitude with a signed limit.
 */
#include "integer_text.h"

#include <algorithm>

namespace vorl {
namespace {

constexpr std::uint64_t kPatternLimit = 0xFFFF'FFFFu;
constexpr std::uint64_t kPositiveLimit = 2'147'483'647u;
// One more than the positive limit, since the smallest 32-bit value has no positive counterpart.
constexpr std::uint64_t kNegativeLimit = 2'147'483'648u;

int digitValue(char c) {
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
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        // Cannot overflow: value is at most the limit, below 2^32, before it is multiplied by a
        // small base.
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
std::optional<IntegerPrefix> prefixOf(std::string_view text) {
    std::optional<IntegerPrefix> matched;
    for (const IntegerPrefix& prefix : kIntegerPrefixes) {
        if (startsWithAnyCase(text, prefix.text) && (!matched || prefix.text.size() > matched->text.size())) {
            matched = prefix;
        }
    }
    return matched;
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    // For a text of blanks alone the search gives npos; min turns that into the full length,
    // leaving an empty text that digitsValue rejects.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (const auto prefix = prefixOf(text)) {
        // A prefix with no digits after it is no integer.
        const auto pattern = digitsValue(text.substr(prefix->text.size()), prefix->base, kPatternLimit);
        if (!pattern) {
            return std::nullopt;
        }
        // Two's complement throughout: -$80000000 stays the smallest value.
        const auto bits = static_cast<std::uint32_t>(*pattern);
        // In base 16, FFFFFFFF gives -1, and with a minus sign 1; unsigned subtraction wraps where
        // signed negation could overflow.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    const auto magnitude = digitsValue(text, 10, negative ? kNegativeLimit : kPositiveLimit);
    if (!magnitude) {
        return std::nullopt;
    }
    // Widened first, because 2147483648 fits 32 signed bits only once it is negated.
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string decimalText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace vorl
