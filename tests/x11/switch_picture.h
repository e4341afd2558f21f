#pragma once

#include <array>
#include <ostream>
#include <string>

#include "window_image.h"

// What the two banks show, as a person would read the window: per bank, its
// eight boxes left to right ('X' ticked, '-' clear) and the glyph drawn under
// each ('|' bar, ':' colon, '?' anything else, such as nothing at all).
struct SwitchPicture {
    std::array<std::string, 2> boxes;
    std::array<std::string, 2> glyphs;

    bool operator==(const SwitchPicture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SwitchPicture& picture);

SwitchPicture readSwitchPicture(const WindowImage& image);
