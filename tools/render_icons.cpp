// Writes the program icon at every size a hicolor icon theme asks for, from
// the one picture the window itself uses, as DIR/NxN/apps/ID.png; or, given
// --ico, the same sizes as one Windows icon file.
//
// The picture is pixel art: 32 px is the picture as it is, larger sizes repeat
// each pixel, and the small sizes are drawn from a half-size rendering that
// keeps every bar and cap rather than smoothing them into a blur.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <functional>

#include "windows_icon.h"

namespace {

#include "vorl_icon.xpm"

// Halves the picture: each 2x2 block becomes its most frequent opaque colour,
// so a shape one pixel thin still shows; a tie goes to the colour the picture
// lists first (caps, then bars, then ground). Only a block with no opaque
// pixel stays transparent.
QImage halved(const QImage& picture) {
    const QList<QRgb> colours = picture.colorTable();
    const auto opaque = [&](int index) { return qAlpha(colours[index]) != 0; };
    int transparent = 0;
    while (transparent < colours.size() && opaque(transparent)) {
        ++transparent;
    }
    QImage half(picture.width() / 2, picture.height() / 2, QImage::Format_Indexed8);
    half.setColorTable(colours);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            QList<int> count(colours.size(), 0);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    ++count[picture.pixelIndex(2 * x + dx, 2 * y + dy)];
                }
            }
            int chosen = transparent;
            int chosenCount = 0;
            for (int index = 0; index < colours.size(); ++index) {
                if (opaque(index) && count[index] > chosenCount) {
                    chosen = index;
                    chosenCount = count[index];
                }
            }
            half.setPixel(x, y, static_cast<uint>(chosen));
        }
    }
    return half;
}

QImage repeated(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage centred(const QImage& image, int size) {
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    const int offset = (size - image.width()) / 2;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            canvas.setPixel(offset + x, offset + y, image.pixel(x, y));
        }
    }
    return canvas;
}

struct IconSize {
    int size;
    std::function<QImage(const QImage& picture)> render;
};

// 48 is no whole multiple of 32, but is of 16.
const IconSize kSizes[] = {
    {16, [](const QImage& p) { return halved(p); }},
    {22, [](const QImage& p) { return centred(halved(p), 22); }},
    {24, [](const QImage& p) { return centred(halved(p), 24); }},
    {32, [](const QImage& p) { return p; }},
    {48, [](const QImage& p) { return repeated(halved(p), 3); }},
    {64, [](const QImage& p) { return repeated(p, 2); }},
    {128, [](const QImage& p) { return repeated(p, 4); }},
    {256, [](const QImage& p) { return repeated(p, 8); }},
};

int writeHicolorIcons(const char* program, const QImage& picture, const QString& outputDir, const QString& id) {
    for (const IconSize& icon : kSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outputDir).arg(icon.size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, id);
        const QImage image = icon.render(picture).convertToFormat(QImage::Format_ARGB32);
        if (image.size() != QSize(icon.size, icon.size) || !QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(file));
            return 1;
        }
    }
    return 0;
}

int writeIcoFile(const char* program, const QImage& picture, const QString& file) {
    QList<QImage> images;
    for (const IconSize& icon : kSizes) {
        images.append(icon.render(picture));
    }
    if (!writeWindowsIcon(file, images)) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(file));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool ico = argc == 3 && std::strcmp(argv[1], "--ico") == 0;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR APPLICATION_ID\n       %s --ico FILE\n", argv[0], argv[0]);
        return 2;
    }
    const QImage picture(vorl_icon_xpm);
    if (picture.isNull() || picture.format() != QImage::Format_Indexed8) {
        std::fprintf(stderr, "%s: cannot read the icon picture\n", argv[0]);
        return 1;
    }
    if (ico) {
        return writeIcoFile(argv[0], picture, QString::fromLocal8Bit(argv[2]));
    }
    return writeHicolorIcons(argv[0], picture, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
