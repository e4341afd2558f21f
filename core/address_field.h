#pragma once

#include <cstdint>
#include <string_view>

#include "controls.h"

namespace vorl {

// The field's value: its text read as an integer, or the minimum when the
// text is no integer. No range limit applies on reading.
std::int32_t fieldValue(const AddressField& field);
// The same reading for a text the field held or may hold.
std::int32_t fieldValueOf(std::string_view text);

// Limits n to the field's range and writes it as decimal text, replacing the
// text only when that differs. Returns whether the text was replaced.
bool writeFieldValue(AddressField& field, std::int64_t n);

// The step buttons and the Up and Down keys.
enum class StepDirection { Up, Down };
void stepFieldValue(AddressField& field, StepDirection direction);

// Leaving the field for another control pulls an out-of-range value into range.
void limitFieldOnLeave(AddressField& field);

// Whether a typed character may reach the field's text. Enter is refused;
// other control characters (editing keys such as Backspace, paste, undo) pass.
bool isAcceptedFieldChar(char32_t c, char32_t decimalSeparator);

}  // namespace vorl
