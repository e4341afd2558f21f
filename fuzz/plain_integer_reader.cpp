#include "plain_integer_reader.h"

#include <string>

namespace vorl::fuzz {
namespace {

bool isDecimalDigit(char c) {
    return std::string_view("0123456789").find(c) != std::string_view::npos;
}

bool isHexDigit(char c) {
    return std::string_view("0123456789abcdefABCDEF").find(c) != std::string_view::npos;
}

int hexDigitValue(char c) {
    const std::string_view lower = "0123456789abcdef";
    const std::string_view upper = "0123456789ABCDEF";
    const auto at = lower.find(c);
    return static_cast<int>(at != std::string_view::npos ? at : upper.find(c));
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

    bool hex = false;
    const std::string_view rest = text.substr(at);
    if (rest.substr(0, 2) == "0x" || rest.substr(0, 2) == "0X") {
        hex = true;
        at += 2;
    } else if (rest.substr(0, 1) == "$" || rest.substr(0, 1) == "x" || rest.substr(0, 1) == "X") {
        hex = true;
        at += 1;
    }

    const std::string_view digits = text.substr(at);
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (hex ? !isHexDigit(c) : !isDecimalDigit(c)) {
            return std::nullopt;
        }
    }

    // Leading zeros carry no value; what remains must be short enough to fit.
    std::string significant(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));

    if (hex) {
        if (significant.size() > 8) {
            return std::nullopt;
        }
        std::int64_t pattern = 0;
        for (char c : significant) {
            pattern = pattern * 16 + hexDigitValue(c);
        }
        // The digits are a 32-bit pattern; a minus sign negates it modulo 2^32.
        const std::int64_t signedPattern = minus ? -pattern : pattern;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(signedPattern));
    }

    if (significant.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char c : significant) {
        magnitude = magnitude * 10 + (c - '0');
    }
    const std::int64_t value = minus ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace vorl::fuzz
