/*
 * Supplies one table of texts, each with the 32-bit value it should read as, or nullopt where it
 * is no integer. The table is built on the first call and handed out by reference from then on, so
 * callers share it and need no copy.
 */
#include "integer_text_cases.h"

#include <cstdint>

namespace vorl::oracle {

const std::vector<IntegerTextCase>& integerTextCases() {
    // Hexadecimal digits give a 32-bit pattern, not a magnitude: $FFFFFFFF is -1, a minus negates
    // that to 1, and -$80000000 wraps back to INT32_MIN. Decimal texts must fit the signed range.
    // Leading zeros do not count towards overflow, even 10000 of them. The rows with a NUL give
    // their length, since a string built from the bare literal would end at the NUL; "\0" and "1"
    // are separate literals because \01 would be a single octal escape.
    static const std::vector<IntegerTextCase> cases{
        // decimal and signs
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"+2147483648", std::nullopt},
        {"0002147483647", 2147483647},
        // hexadecimal prefixes, digit case, 32-bit patterns
        {"$FF", 255},
        {"$ff", 255},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"$100000000", std::nullopt},
        {"$000000001", 1},
        {"-$10", -16},
        {"-$FFFFFFFF", 1},
        {"-$80000000", INT32_MIN},
        {"+$10", 16},
        {"-0x1", -1},
        // white space: leading spaces only
        {"  12", 12},
        {"\t12", std::nullopt},
        {"12 ", std::nullopt},
        {" - 1", std::nullopt},
        // incomplete or foreign
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"-$", std::nullopt},
        {"5.", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"$-1", std::nullopt},
        {"0x$1", std::nullopt},
        {"$G", std::nullopt},
        {"12a", std::nullopt},
        {"1\n2", std::nullopt},
        {"7\n", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
        {std::string("\0"
                     "1",
                     2),
         std::nullopt},
        {"\xC2\xB2", std::nullopt},
        {"\xD9\xA3", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},
        {std::string(10000, '9'), std::nullopt},
        {"$" + std::string(10000, 'F'), std::nullopt},
        {std::string(10000, '0') + "1", 1},
        {"$" + std::string(10000, '0'), 0},
    };
    return cases;
}

}  // namespace vorl::oracle
