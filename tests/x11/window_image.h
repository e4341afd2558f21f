#pragma once

#include <cstdint>
#include <vector>

// A copy of a window's pixels, 0xRRGGBB each.
struct WindowImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // Lightness 0 (black) .. 255 (white); outside the image counts as white.
    int lightness(int x, int y) const;
    bool isDark(int x, int y) const { return lightness(x, y) < 100; }
};
