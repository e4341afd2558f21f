/*
 * Reduces one pixel to a single brightness by integer arithmetic on rows stored one after another.
 */
#include "window_image.h"

int WindowImage::lightness(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 255;
    }
    const std::uint32_t pixel =
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    const int red = static_cast<int>((pixel >> 16) & 0xff);
    const int green = static_cast<int>((pixel >> 8) & 0xff);
    const int blue = static_cast<int>(pixel & 0xff);
    // The weights sum to 1000, so white gives exactly 255.
    return (299 * red + 587 * green + 114 * blue) / 1000;
}
