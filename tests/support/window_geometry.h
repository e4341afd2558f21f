#pragma once

#include <array>

// Where the window puts its controls, in client pixels, as the tests expect
// it: stated here once for every test folder, apart from the program's own
// layout table. The shell tests and scripts read the single numbers below by
// name through scripts/lib/window_geometry.sh, so keep each of those on a
// line of its own in the form "inline constexpr int kName = number;".
namespace geometry {

inline constexpr int kClientWidth = 658;
inline constexpr int kClientHeight = 193;

// "Address:" and the address field right of it, with its step buttons inside
// its right edge.
inline constexpr int kAddressLabelLeft = 24;
inline constexpr int kAddressLabelTop = 32;
inline constexpr int kFieldLeft = 72;
inline constexpr int kFieldTop = 24;
inline constexpr int kFieldWidth = 73;
inline constexpr int kFieldHeight = 22;
inline constexpr int kStepButtonWidth = 15;

// The two groups side by side, Cb1..Cb8 in the first and Cb9..Cb16 in the
// second. Everything below is placed relative to its group.
inline constexpr int kGroup1Left = 16;
inline constexpr int kGroup2Left = 336;
inline constexpr std::array<int, 2> kGroupLeft{kGroup1Left, kGroup2Left};
inline constexpr int kGroupTop = 64;
inline constexpr int kGroupWidth = 305;
inline constexpr int kGroupHeight = 113;

inline constexpr std::array<int, 8> kBoxLeft{33, 65, 96, 128, 160, 192, 224, 256};
inline constexpr int kBoxTop = 24;
inline constexpr int kBoxSize = 17;

// The "1" and "2" at the ends of each row of boxes.
inline constexpr int kEndLabelTop = 26;
inline constexpr std::array<int, 2> kEndLabelLeft{16, 280};

// The picture of the switches, its glyphs each in a cell of 16 pixels.
inline constexpr int kDisplayLeft = 31;
inline constexpr int kDisplayTop = 25;
inline constexpr int kGlyphCell = 16;
inline constexpr int kGlyphPitch = 2 * kGlyphCell;  // a glyph and a blank
inline constexpr int kGlyphCentre = kGlyphCell / 2;

}  // namespace geometry
