/*
 * Reads an integer text from left to right: spaces, sign, longest matching prefix, then digits,
 * which are all checked against the base before any arithmetic. The digits left after the leading
 * zeros are bounded in number before they are summed in 64 bits, so the sums cannot overflow.
 * Prefixed digits end as a 32-bit pattern, while plain decimal ones must lie in the signed range.
 */
#include "plain_integer_reader.h"

#include <string>

#include "integer_text.h"

namespace vorl::fuzz {
namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The digit's value in any base up to 16, or -1.
int digitValue(char c) {
    const auto at = std::string_view("0123456789abcdef").find(lowered(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool startsWithEitherCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lowered(text[i]) != lowered(prefix[i])) {
            return false;
        }
    }
    return true;
}

// How many digits of `base` the largest 32-bit pattern takes.
std::size_t patternDigits(int base) {
    std::size_t count = 0;
    // For base 16 the rest reaches zero after 8 divisions, so 8 digits are allowed.
    for (std::uint64_t rest = UINT32_MAX; rest != 0; rest /= static_cast<std::uint64_t>(base)) {
        ++count;
    }
    return count;
}

}  // namespace

std::optional<std::int32_t> plainReadInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }

    bool minus = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        minus = text[at] == '-';
        ++at;
    }

    // Of the prefixes that match, the longest.
    int base = 10;
    std::size_t prefixLength = 0;
    for (const IntegerPrefix& prefix : kIntegerPrefixes) {
        if (startsWithEitherCase(text.substr(at), prefix.text) && prefix.text.size() > prefixLength) {
            base = prefix.base;
            prefixLength = prefix.text.size();
        }
    }
    const bool pattern = prefixLength > 0;
    at += prefixLength;

    const std::string_view digits = text.substr(at);
    // Spaces, a sign or a prefix with nothing after them are no integer.
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
    }

    // Leading zeros carry no value; what remains must be short enough to fit.
    std::string significant(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));

    // Digits that are all zeros leave nothing significant, and the sum in either branch stays 0.
    if (pattern) {
        if (significant.size() > patternDigits(base)) {
            return std::nullopt;
        }
        std::int64_t value = 0;
        for (char c : significant) {
            value = value * base + digitValue(c);
        }
        if (value > UINT32_MAX) {
            return std::nullopt;
        }
        // The digits are a 32-bit pattern; a minus sign negates it modulo 2^32.
        const std::int64_t signedPattern = minus ? -value : value;
        // Going through the unsigned type wraps modulo 2^32: both $FFFFFFFF and -$1 give -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(signedPattern));
    }

    // Ten digits are enough for 2147483648, and ten nines still fit the 64-bit sum.
    if (significant.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char c : significant) {
        magnitude = magnitude * 10 + (c - '0');
    }
    // The sign comes before the range check, so that -2147483648 passes while 2147483648 fails.
    const std::int64_t value = minus ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace vorl::fuzz
