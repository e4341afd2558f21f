#include "switch_picture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "address_oracle.h"
#include "window_geometry.h"

namespace {

using namespace geometry;

// The boxes cover the top of the display; below them, the rows where each
// glyph is compared with the shapes learned from the oracle's glyphs, over a
// strip wider than the cell, in case the face is another than the one the
// shapes were drawn in, with a few pixels' play.
constexpr int kGlyphRowsTop = 45;
constexpr int kGlyphRowsBottom = 100;
const int kGlyphHalfWidth = kGlyphCell / 2 + 4;
constexpr int kPlayAcross = 2;
constexpr int kPlayDown = 4;
// Of the ink in either, the share both must have for a glyph to be read.
constexpr double kMinOverlap = 0.5;
// The frame of a box changes with focus and hover, and Windows draws its
// focus rectangle just inside that frame; the middle of the box changes only
// with the tick.
constexpr int kTickAreaInset = 5;
constexpr int kTickAreaSize = 6;
constexpr int kTickMinDarkPixels = 4;

struct LearnedGlyph {
    char glyph;
    WindowImage shape;  // as at position 1, from the picture's top left
};

// How much ink two pictures share over the glyph's strip: the shape placed at
// one cell of the window, moved by (dx, dy).
double overlap(const WindowImage& image, int cellLeft, int pictureTop, const WindowImage& shape, int dx, int dy) {
    int both = 0;
    int either = 0;
    for (int y = kGlyphRowsTop - kDisplayTop; y <= kGlyphRowsBottom - kDisplayTop; ++y) {
        for (int x = kGlyphCentre - kGlyphHalfWidth; x <= kGlyphCentre + kGlyphHalfWidth; ++x) {
            const bool shown = image.isDark(cellLeft + x, pictureTop + y);
            const bool learned = shape.isDark(x - dx, y - dy);
            both += shown && learned ? 1 : 0;
            either += shown || learned ? 1 : 0;
        }
    }
    return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

double bestOverlap(const WindowImage& image, int cellLeft, int pictureTop, const WindowImage& shape) {
    double best = 0.0;
    for (int dy = -kPlayDown; dy <= kPlayDown; ++dy) {
        for (int dx = -kPlayAcross; dx <= kPlayAcross; ++dx) {
            best = std::max(best, overlap(image, cellLeft, pictureTop, shape, dx, dy));
        }
    }
    return best;
}

std::vector<LearnedGlyph> loadShapes(const char* path) {
    std::ifstream in(path);
    std::vector<LearnedGlyph> glyphs;
    int code = 0;
    LearnedGlyph learned;
    while (in >> code >> learned.shape.width >> learned.shape.height) {
        learned.glyph = static_cast<char>(code);
        learned.shape.pixels.resize(static_cast<std::size_t>(learned.shape.width) *
                                    static_cast<std::size_t>(learned.shape.height));
        for (std::uint32_t& pixel : learned.shape.pixels) {
            in >> pixel;
        }
        glyphs.push_back(learned);
    }
    if (glyphs.empty() || !in.eof()) {
        throw std::runtime_error(std::string("cannot read the glyph shapes in ") + path);
    }
    // Two glyphs the reader cannot tell apart would be read as either.
    for (const LearnedGlyph& a : glyphs) {
        for (const LearnedGlyph& b : glyphs) {
            if (&a != &b && bestOverlap(b.shape, 0, 0, a.shape) >= kMinOverlap) {
                throw std::runtime_error(std::string("the glyphs '") + a.glyph + "' and '" + b.glyph +
                                         "' look too much alike to be told apart");
            }
        }
    }
    return glyphs;
}

const std::vector<LearnedGlyph>& learnedGlyphs() {
    static const std::vector<LearnedGlyph> glyphs = loadShapes(VORL_GLYPH_SHAPES);
    return glyphs;
}

bool isTicked(const WindowImage& image, int left, int top) {
    int dark = 0;
    for (int y = top + kTickAreaInset; y < top + kTickAreaInset + kTickAreaSize; ++y) {
        for (int x = left + kTickAreaInset; x < left + kTickAreaInset + kTickAreaSize; ++x) {
            dark += image.isDark(x, y) ? 1 : 0;
        }
    }
    return dark >= kTickMinDarkPixels;
}

// The learned glyph the cell shows most like, or '?' where none is like it
// enough (no ink at all among them).
char readGlyph(const WindowImage& image, int cellLeft, int pictureTop) {
    char read = '?';
    double best = kMinOverlap;
    for (const LearnedGlyph& learned : learnedGlyphs()) {
        const double likeness = bestOverlap(image, cellLeft, pictureTop, learned.shape);
        if (likeness >= best) {
            best = likeness;
            read = learned.glyph;
        }
    }
    return read;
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
            const int cellLeft = groupLeft + kDisplayLeft + kGlyphPitch * static_cast<int>(position);
            picture.glyphs[bank] += readGlyph(image, cellLeft, kGroupTop + kDisplayTop);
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
