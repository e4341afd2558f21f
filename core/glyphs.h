#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorl {

// The build reads the glyphs' words, and the limit in field_limits.h, from
// these lines to write them into the manual page, the package descriptions and
// the software-centre entry (cmake/StatedFacts.cmake): keep each on a line of
// its own in this form.
//
// The picture draws every character centred in a cell kGlyphCellPixels wide
// at the design's size, so that glyph k stands under box k. Ink wider than its
// cell is cut off at the picture's left edge and runs into the neighbouring
// cells: a glyph's character must fit its cell.
inline constexpr std::string_view kSetGlyph = "| ";
inline constexpr std::string_view kClearGlyph = ": ";
inline constexpr std::string_view kSetGlyphWords = "a bar";
inline constexpr std::string_view kClearGlyphWords = "a colon";
inline constexpr int kGlyphCellPixels = 16;

// The picture the window is designed with, before any handling has run: the
// all-clear bank without its trailing blank.
inline constexpr std::string_view kDesignDisplayCaption = ": : : : : : : :";

// The eight glyphs of a bank's positions 1..8, left to right.
std::string displayText(int bank, std::uint16_t pattern);

}  // namespace vorl
