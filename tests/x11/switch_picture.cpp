#include "switch_picture.h"

#include <algorithm>
#include <vector>

#include "address_oracle.h"
#include "window_geometry.h"

namespace {

using namespace geometry;

// The boxes cover the top of the display; below them a bar is a long dark
// stroke and a colon two short dots.
constexpr int kGlyphRowsTop = 45;
constexpr int kGlyphRowsBottom = 100;
constexpr int kGlyphHalfWidth = 5;
constexpr int kBarMinRun = 30;
constexpr int kDotMaxRun = 15;
// The frame of a box changes with focus and hover, and Windows draws its
// focus rectangle just inside that frame; the middle of the box changes only
// with the tick.
constexpr int kTickAreaInset = 5;
constexpr int kTickAreaSize = 6;
constexpr int kTickMinDarkPixels = 4;

bool isTicked(const WindowImage& image, int left, int top) {
    int dark = 0;
    for (int y = top + kTickAreaInset; y < top + kTickAreaInset + kTickAreaSize; ++y) {
        for (int x = left + kTickAreaInset; x < left + kTickAreaInset + kTickAreaSize; ++x) {
            dark += image.isDark(x, y) ? 1 : 0;
        }
    }
    return dark >= kTickMinDarkPixels;
}

char readGlyph(const WindowImage& image, int centre, int groupTop) {
    std::vector<int> runs;
    int run = 0;
    for (int y = groupTop + kGlyphRowsTop; y <= groupTop + kGlyphRowsBottom; ++y) {
        bool dark = false;
        for (int x = centre - kGlyphHalfWidth; x <= centre + kGlyphHalfWidth; ++x) {
            dark = dark || image.isDark(x, y);
        }
        if (dark) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) {
        runs.push_back(run);
    }
    if (runs.size() == 1 && runs.front() >= kBarMinRun) {
        return '|';
    }
    if (runs.size() == 2 && std::ranges::all_of(runs, [](int r) { return r <= kDotMaxRun; })) {
        return ':';
    }
    return '?';
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const SwitchPicture& picture) {
    for (std::size_t bank = 0; bank < picture.boxes.size(); ++bank) {
        out << "\n  bank " << bank + 1 << " boxes  " << picture.boxes[bank] << "\n         glyphs "
            << picture.glyphs[bank];
    }
    return out;
}

SwitchPicture readSwitchPicture(const WindowImage& image) {
    SwitchPicture picture;
    for (std::size_t bank = 0; bank < kGroupLeft.size(); ++bank) {
        const int groupLeft = kGroupLeft[bank];
        for (std::size_t position = 0; position < kBoxLeft.size(); ++position) {
            picture.boxes[bank] += isTicked(image, groupLeft + kBoxLeft[position], kGroupTop + kBoxTop) ? 'X' : '-';
            const int centre = groupLeft + kDisplayLeft + kGlyphPitch * static_cast<int>(position) + kGlyphCentre;
            picture.glyphs[bank] += readGlyph(image, centre, kGroupTop);
        }
    }
    return picture;
}

SwitchPicture expectedPicture(std::uint16_t address) {
    const char set = vorl::oracle::kSetGlyph.front();
    const char clear = vorl::oracle::kClearGlyph.front();
    SwitchPicture picture{{"--------", "--------"}, {std::string(8, clear), std::string(8, clear)}};
    for (int box : vorl::oracle::boxesOf(address)) {
        const auto bank = static_cast<std::size_t>((box - 1) / 8);
        const auto position = static_cast<std::size_t>((box - 1) % 8);
        picture.boxes[bank][position] = 'X';
        picture.glyphs[bank][position] = set;
    }
    return picture;
}
