/*
 * Cuts the client area out of a screenshot and hands its pixels, row by row, to the reader of
 * switch pictures.
 */
#include "switch_screenshot.h"

#include <QTest>
#include <sstream>

SwitchPicture readSwitchPicture(const QImage& screenshot, const QRect& clientArea) {
    const QImage client = screenshot.copy(clientArea).convertToFormat(QImage::Format_RGB32);
    WindowImage image;
    image.width = client.width();
    image.height = client.height();
    image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < client.height(); ++y) {
        for (int x = 0; x < client.width(); ++x) {
            // Drops the alpha byte: 0xff336699 becomes 0x336699.
            image.pixels.push_back(client.pixel(x, y) & 0xffffffu);
        }
    }
    return readSwitchPicture(image);
}

char* toString(const SwitchPicture& picture) {
    std::ostringstream text;
    text << picture;
    // Qt Test frees the text with delete[], which matches qstrdup's allocation.
    return qstrdup(text.str().c_str());
}
