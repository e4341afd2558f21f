/*
 * Draws one bank of a pattern, left to right; pattern 1 gives bank 1 a set glyph followed by seven
 * clear ones.
 */
#include "glyphs.h"

#include "bit_table.h"

namespace vorl {

std::string displayText(int bank, std::uint16_t pattern) {
    std::string text;
    text.reserve(kPositionsPerBank * kSetGlyph.size());
    for (int position = 1; position <= kPositionsPerBank; ++position) {
        text += isSet(pattern, slotAt(bank, position)) ? kSetGlyph : kClearGlyph;
    }
    return text;
}

}  // namespace vorl
