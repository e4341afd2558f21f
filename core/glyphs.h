#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorl {

inline constexpr std::string_view kSetGlyph = "| ";
inline constexpr std::string_view kClearGlyph = ": ";

// The picture the window is designed with, before any handling has run: the
// all-clear bank without its trailing blank.
inline constexpr std::string_view kDesignDisplayCaption = ": : : : : : : :";

// The eight glyphs of a bank's positions 1..8, left to right.
std::string displayText(int bank, std::uint16_t pattern);

}  // namespace vorl
