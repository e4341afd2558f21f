/*
 * Reads, writes, steps and limits the number in the address field. Reading applies no limit;
 * stepping and leaving both write through writeFieldValue, which clamps to the range.
 */
#include "address_field.h"

#include <algorithm>

#include "field_limits.h"
#include "integer_text.h"

namespace vorl {

std::int32_t fieldValue(const AddressField& field) {
    return fieldValueOf(field.text());
}

std::int32_t fieldValueOf(std::string_view text) {
    return parseInteger(text).value_or(kMinValue);
}

bool writeFieldValue(AddressField& field, std::int64_t n) {
    const auto limited = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, kMinValue, kMaxValue));
    const std::string text = decimalText(limited);
    // Compares texts, not values: writing 7 over "007" replaces it, while a step up from "65500"
    // is clamped back to 65500 and changes nothing.
    if (field.text() == text) {
        return false;
    }
    field.replaceText(text);
    return true;
}

void stepFieldValue(AddressField& field, StepDirection direction) {
    const std::int64_t step = direction == StepDirection::Up ? kIncrement : -kIncrement;
    // Formed in 64 bits: the largest 32-bit value plus one must still read as
    // "above the range", not wrap round to the bottom of it.
    writeFieldValue(field, std::int64_t{fieldValue(field)} + step);
}

void limitFieldOnLeave(AddressField& field) {
    const std::int32_t value = fieldValue(field);
    // Text whose value is in range stays as typed: "007" is kept, as is "abc", which reads as 0,
    // but "70000" becomes "65500".
    if (value < kMinValue || value > kMaxValue) {
        writeFieldValue(field, value);
    }
}

bool isAcceptedFieldChar(char32_t c, char32_t decimalSeparator) {
    constexpr char32_t kEnter = U'\r';
    constexpr char32_t kDelete = 0x7F;
    const bool isControl = c < 0x20 || c == kDelete;
    if (isControl) {
        return c != kEnter;
    }
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator;
}

}  // namespace vorl
