#pragma once

#include <array>

// Where the window puts its controls, in client pixels, as the tests expect
// it: stated once for every test folder in window_geometry.cpp, apart from
// the program's own layout table. The numbers are compiled there, once: a
// control moved rebuilds that one file, and the tests that draw the window
// are linked again, not compiled.
namespace geometry {

extern const int kClientWidth;
extern const int kClientHeight;

// "Address:" and the address field right of it, with its step buttons inside
// its right edge.
extern const int kAddressLabelLeft;
extern const int kAddressLabelTop;
extern const int kFieldLeft;
extern const int kFieldTop;
extern const int kFieldWidth;
extern const int kFieldHeight;
extern const int kStepButtonWidth;

// The two groups side by side, Cb1..Cb8 in the first and Cb9..Cb16 in the
// second. Everything below is placed relative to its group.
extern const int kGroup1Left;
extern const int kGroup2Left;
extern const std::array<int, 2> kGroupLeft;
extern const int kGroupTop;
extern const int kGroupWidth;
extern const int kGroupHeight;

extern const std::array<int, 8> kBoxLeft;
extern const int kBoxTop;
extern const int kBoxSize;

// The "1" and "2" at the ends of each row of boxes.
extern const int kEndLabelTop;
extern const std::array<int, 2> kEndLabelLeft;

// The picture of the switches, its glyphs each in a cell.
extern const int kDisplayLeft;
extern const int kDisplayTop;
extern const int kGlyphCell;
extern const int kGlyphPitch;  // a glyph and a blank
extern const int kGlyphCentre;

}  // namespace geometry
