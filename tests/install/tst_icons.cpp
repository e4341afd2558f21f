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

// Colours of one row, left to right, one entry per run of equal pixels.
QList<QRgb> runsOfRow(const QImage& image, int y) {
    QList<QRgb> runs;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = qAlpha(image.pixel(x, y)) == 0 ? 0 : image.pixel(x, y);
        if (runs.isEmpty() || runs.back() != pixel) {
            runs.push_back(pixel);
        }
    }
    return runs;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyThemeSizeIsInstalled();
    void largeSizesRepeatEachPixel_data();
    void largeSizesRepeatEachPixel();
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
            const QRgb want = source.pixel(x / factor, y / factor);
            const QRgb got = icon.pixel(x, y);
            QVERIFY2(qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// At 16 pixels and the sizes drawn from it, the four bars still stand apart
// in two pairs, under two caps, above the ground.
void IconsTest::smallSizesKeepBarsAndCapsApart() {
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QList<QRgb> bars{0, blue, 0, blue, 0, blue, 0, blue, 0};
    const QList<QRgb> barsOnGround{black, blue, black, blue, black, blue, black, blue, black};
    struct Case {
        int size;
        int scale;   // of the 16-pixel rendering
        int offset;  // of that rendering within the icon
    };
    for (const Case c : {Case{16, 1, 0}, Case{22, 1, 3}, Case{24, 1, 4}, Case{48, 3, 0}}) {
        const QImage icon = installedIcon(c.size).copy(c.offset, c.offset, 16 * c.scale, 16 * c.scale);
        const auto row = [&](int y16) { return runsOfRow(icon, y16 * c.scale); };
        const QString where = QStringLiteral("size %1").arg(c.size);
        QVERIFY2(row(2).count(red) == 2, qPrintable(where + " caps"));
        QVERIFY2(row(10) == bars, qPrintable(where + " bars"));
        QVERIFY2(row(15) == barsOnGround, qPrintable(where + " ground"));
        QVERIFY2(row(5).size() == 1 && row(5).front() == 0, qPrintable(where + " gap under the caps"));
    }
}

QTEST_APPLESS_MAIN(IconsTest)
#include "tst_icons.moc"
