// The shell tests and scripts read the single numbers below by name through
// scripts/lib/window_geometry.sh: keep each of those on a line of its own in
// the form "constexpr int kName = number;".
#include "window_geometry.h"

namespace geometry {

constexpr int kClientWidth = 658;
constexpr int kClientHeight = 193;

constexpr int kAddressLabelLeft = 24;
constexpr int kAddressLabelTop = 32;
constexpr int kFieldLeft = 72;
constexpr int kFieldTop = 24;
constexpr int kFieldWidth = 73;
constexpr int kFieldHeight = 22;
constexpr int kStepButtonWidth = 15;

constexpr int kGroup1Left = 16;
constexpr int kGroup2Left = 336;
constexpr std::array<int, 2> kGroupLeft{kGroup1Left, kGroup2Left};
constexpr int kGroupTop = 64;
constexpr int kGroupWidth = 305;
constexpr int kGroupHeight = 113;

constexpr std::array<int, 8> kBoxLeft{33, 65, 96, 128, 160, 192, 224, 256};
constexpr int kBoxTop = 24;
constexpr int kBoxSize = 17;

constexpr int kEndLabelTop = 26;
constexpr std::array<int, 2> kEndLabelLeft{16, 280};

constexpr int kDisplayLeft = 31;
constexpr int kDisplayTop = 25;
constexpr int kGlyphCell = 16;
constexpr int kGlyphPitch = 2 * kGlyphCell;
constexpr int kGlyphCentre = kGlyphCell / 2;

}  // namespace geometry
