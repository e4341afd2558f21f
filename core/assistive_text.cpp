#include "assistive_text.h"

#include "glyphs.h"

namespace vorl {

std::string captionName(std::string_view caption) {
    if (caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return std::string(caption);
}

std::string switchName(std::string_view bank, const BitSlot& slot) {
    return std::string(bank) + " switch " + std::to_string(slot.position);
}

std::string switchDescription(const BitSlot& slot) {
    return "bit " + std::to_string(slot.bit) + ", value " + std::to_string(slot.weight);
}

std::string pictureWords(std::string_view bank, std::string_view picture) {
    std::string positions;
    int on = 0;
    for (int position = 1; position <= kPositionsPerBank; ++position) {
        const std::size_t at = static_cast<std::size_t>(position - 1) * kSetGlyph.size();
        if (at < picture.size() && picture[at] == kSetGlyph.front()) {
            positions += (on++ == 0 ? "" : ", ") + std::to_string(position);
        }
    }
    const std::string shown = on == 0 ? "none" : on == kPositionsPerBank ? "all" : positions;
    return std::string(bank) + " switches on: " + shown;
}

std::string addressWords(std::string_view field, std::int32_t value) {
    return std::string(field) + " " + std::to_string(value);
}

}  // namespace vorl
