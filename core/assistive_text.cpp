/*
 * Turns captions and switch pictures into a form that can be spoken.
 */
#include "assistive_text.h"

#include "bit_table.h"
#include "glyphs.h"

namespace vorl {

std::string captionName(std::string_view caption) {
    if (caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return std::string(caption);
}

std::vector<int> positionsShownSet(std::string_view picture) {
    std::vector<int> positions;
    for (int position = 1; position <= kPositionsPerBank; ++position) {
        const std::size_t at = static_cast<std::size_t>(position - 1) * kSetGlyph.size();
        // The bound allows for pictures without the trailing blank: position 8 is at index 14 of
        // 15 characters.
        if (at < picture.size() && picture[at] == kSetGlyph.front()) {
            positions.push_back(position);
        }
    }
    return positions;
}

}  // namespace vorl
