/*
 * Works out how much of an insertion fits, clamping each subtraction so that the unsigned lengths
 * cannot wrap below zero.
 */
#include "text_room.h"

#include <algorithm>

#include "field_limits.h"

namespace vorl {
namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::size_t fittingInsertionLength(std::size_t textLength, std::size_t selectedLength, std::u16string_view inserted) {
    const std::size_t kept = textLength - std::min(selectedLength, textLength);
    const std::size_t room = kMaxTextLength - std::min(kept, kMaxTextLength);
    if (inserted.size() <= room) {
        return inserted.size();
    }
    std::size_t fit = room;
    // A cut right after a high surrogate would strand it without its low half, so the cut moves
    // back one unit.
    if (fit > 0 && isHighSurrogate(inserted[fit - 1])) {
        --fit;
    }
    return fit;
}

}  // namespace vorl
