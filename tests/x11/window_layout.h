#pragma once

#include <array>

// Where the window puts its controls, in client pixels.
namespace layout {

inline constexpr int kClientWidth = 658;
inline constexpr int kClientHeight = 193;

// The address field, and its step buttons inside its right edge.
inline constexpr int kFieldLeft = 72;
inline constexpr int kFieldTop = 24;
inline constexpr int kFieldWidth = 73;
inline constexpr int kFieldHeight = 22;
inline constexpr int kStepButtonWidth = 15;

// The two groups, Cb1..Cb8 in the first and Cb9..Cb16 in the second; boxes
// and displays are placed relative to their group.
inline constexpr std::array<int, 2> kGroupLeft{16, 336};
inline constexpr int kGroupTop = 64;
inline constexpr std::array<int, 8> kBoxLeft{33, 65, 96, 128, 160, 192, 224, 256};
inline constexpr int kBoxTop = 24;
inline constexpr int kBoxSize = 17;
inline constexpr int kDisplayLeft = 31;
inline constexpr int kGlyphPitch = 32;  // a glyph and a blank, 16 pixels each
inline constexpr int kGlyphCentre = 8;

}  // namespace layout
