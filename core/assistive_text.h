#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bit_table.h"

namespace vorl {

// What a screen reader says for the window's controls, in words a listener
// can follow: the boxes and the pictures have no caption of their own.

// What a caption names, for saying aloud: "Config1" for the frame captioned
// "Config1:". Screen readers would speak the colon.
std::string captionName(std::string_view caption);

// "Config1 switch 3": the bank's name and the place counted from the left.
std::string switchName(std::string_view bank, const BitSlot& slot);

// "bit 2, value 4".
std::string switchDescription(const BitSlot& slot);

// What a bank's picture shows: "Config1 switches on: 1, 3", with "none" or
// "all" when no or every position shows the set glyph. Reads a display text
// or the design caption, position k at character 2(k - 1).
std::string pictureWords(std::string_view bank, std::string_view picture);

// The buttons of the title bar the window draws itself, where the desktop
// leaves that to the window.
inline constexpr std::string_view kCloseButtonName = "Close";
inline constexpr std::string_view kMinimiseButtonName = "Minimise";

// "Address 512", for telling a listener on a box what the field, named as
// given, now reads.
std::string addressWords(std::string_view field, std::int32_t value);

}  // namespace vorl
