#include <QColor>
#include <QImage>
#include <QtTest>

namespace {
#include "vorl_icon.xpm"

QImage installedIcon(int size) {
    const QString path = QStringLiteral(VORL_ICON_THEME_DIR "/%1x%1/apps/" VORL_APP_ID ".png").arg(size);
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage picture() {
    return QImage(vorl_icon_xpm).convertToFormat(QImage::Format_ARGB32);
}

// A pixel as a failure prints it; any pixel of no alpha is transparent,
// whatever its colour.
QString shown(QRgb pixel) {
    return qAlpha(pixel) == 0 ? QStringLiteral("transparent") : QColor::fromRgba(pixel).name(QColor::HexArgb);
}

// Colours of one row, left to right, one entry per run of equal pixels.
QString runsOfRow(const QImage& image, int y) {
    QStringList runs;
    for (int x = 0; x < image.width(); ++x) {
        const QString pixel = shown(image.pixel(x, y));
        if (runs.isEmpty() || runs.back() != pixel) {
            runs.push_back(pixel);
        }
    }
    return runs.join(QStringLiteral(", "));
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyThemeSizeIsInstalled();
    void largeSizesRepeatEachPixel_data();
    void largeSizesRepeatEachPixel();
    void smallSizesKeepBarsAndCapsApart_data();
    void smallSizesKeepBarsAndCapsApart();
};

void IconsTest::everyThemeSizeIsInstalled() {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QCOMPARE(installedIcon(size).size(), QSize(size, size));
    }
}

void IconsTest::largeSizesRepeatEachPixel_data() {
    QTest::addColumn<int>("size");
    for (int size : {32, 64, 128, 256}) {
        QTest::addRow("%d", size) << size;
    }
}

// Pixel art: no smoothing, every picture pixel a solid square.
void IconsTest::largeSizesRepeatEachPixel() {
    QFETCH(int, size);
    const QImage source = picture();
    const QImage icon = installedIcon(size);
    const int factor = size / source.width();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QString where = QStringLiteral("pixel %1,%2: ").arg(x).arg(y);
            QCOMPARE(where + shown(icon.pixel(x, y)), where + shown(source.pixel(x / factor, y / factor)));
        }
    }
}

void IconsTest::smallSizesKeepBarsAndCapsApart_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("scale");   // of the 16-pixel rendering
    QTest::addColumn<int>("offset");  // of that rendering within the icon
    QTest::newRow("16") << 16 << 1 << 0;
    QTest::newRow("22") << 22 << 1 << 3;
    QTest::newRow("24") << 24 << 1 << 4;
    QTest::newRow("48") << 48 << 3 << 0;
}

// At 16 pixels and the sizes drawn from it, the four bars still stand apart
// in two pairs, under two caps, above the ground.
void IconsTest::smallSizesKeepBarsAndCapsApart() {
    QFETCH(int, size);
    QFETCH(int, scale);
    QFETCH(int, offset);
    const QString red = shown(qRgb(255, 0, 0));
    const QString blue = shown(qRgb(0, 0, 255));
    const QString black = shown(qRgb(0, 0, 0));
    const QString none = shown(0);
    const QImage icon = installedIcon(size).copy(offset, offset, 16 * scale, 16 * scale);
    const auto row = [&](int y16) { return runsOfRow(icon, y16 * scale); };
    QCOMPARE(row(2).split(QStringLiteral(", ")).count(red), 2);
    QCOMPARE(row(10), QStringList({none, blue, none, blue, none, blue, none, blue, none}).join(QStringLiteral(", ")));
    QCOMPARE(row(15),
             QStringList({black, blue, black, blue, black, blue, black, blue, black}).join(QStringLiteral(", ")));
    QCOMPARE(row(5), none);  // the gap under the caps
}

QTEST_APPLESS_MAIN(IconsTest)
#include "tst_icons.moc"
