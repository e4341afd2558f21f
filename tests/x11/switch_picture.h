#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "window_image.h"

// What the two banks show, as a person would read the window: per bank, its
// eight boxes left to right ('X' ticked, '-' clear) and the glyph drawn under
// each: the character of the oracle's glyph it looks like ('|' or ':'), or
// '?' for anything else, such as nothing at all.
struct SwitchPicture {
    std::array<std::string, 2> boxes;
    std::array<std::string, 2> glyphs;

    bool operator==(const SwitchPicture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SwitchPicture& picture);

SwitchPicture readSwitchPicture(const WindowImage& image);

// What the window should show for an address: its boxes from the tests'
// oracle, and under each the oracle's glyph for a set or a clear bit.
SwitchPicture expectedPicture(std::uint16_t address);
