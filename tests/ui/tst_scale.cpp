#include <QtTest>
#include <algorithm>
#include <optional>

#include "form_fixture.h"
#include "ui_test_main.h"
#include "window_geometry.h"

namespace {

// Dark pixels, in device pixels, of a part of the window given in window
// (logical) pixels, on an image painted at the given scale.
struct Ink {
    int left = INT_MAX;
    int right = INT_MIN;
    int top = INT_MAX;
    int bottom = INT_MIN;
    int rows = 0;

    bool empty() const { return left > right; }
    double centreX() const { return (left + right + 1) / 2.0; }
};

Ink inkIn(const QImage& image, const QRectF& logical, qreal scale) {
    const QRect device(QPoint(qRound(logical.left() * scale), qRound(logical.top() * scale)),
                       QPoint(qRound(logical.right() * scale) - 1, qRound(logical.bottom() * scale) - 1));
    Ink ink;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        bool rowHasInk = false;
        for (int x = device.left(); x <= device.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                rowHasInk = true;
            }
        }
        ink.rows += rowHasInk ? 1 : 0;
    }
    return ink;
}

QRectF inWindow(const QWidget* widget, const QWidget* window) {
    return QRectF(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

}  // namespace

// Run at several QT_SCALE_FACTORs (see CMakeLists.txt): the window is laid
// out in its design pixels and painted at the screen's, as one piece.
class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void paintsAtTheScreenScale();
    void glyphInkStandsUnderItsBox_data();
    void glyphInkStandsUnderItsBox();
    void fieldTextKeepsItsPlaceBesideTheLabel();
};

void ScaleTest::paintsAtTheScreenScale() {
    FormFixture f;
    const qreal scale = f.form->devicePixelRatioF();
    QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    const QSize client(geometry::kClientWidth, geometry::kClientHeight);
    QCOMPARE(f.form->size(), client);
    const QPixmap shot = f.form->grab();
    QCOMPARE(shot.devicePixelRatio(), scale);
    QCOMPARE(shot.size(), (QSizeF(client) * scale).toSize());
    // Text drawn at the screen's pixels, not a small picture blown up: at a
    // whole scale, a blown-up picture is made of uniform blocks.
    if (scale >= 2 && scale == std::floor(scale)) {
        const QImage label = f.control("Label3")->grab().toImage();
        const int step = static_cast<int>(scale);
        int mixedBlocks = 0;
        for (int y = 0; y + step <= label.height(); y += step) {
            for (int x = 0; x + step <= label.width(); x += step) {
                bool uniform = true;
                for (int dy = 0; dy < step; ++dy) {
                    for (int dx = 0; dx < step; ++dx) {
                        uniform = uniform && label.pixel(x + dx, y + dy) == label.pixel(x, y);
                    }
                }
                mixedBlocks += uniform ? 0 : 1;
            }
        }
        QVERIFY2(mixedBlocks > 10,
                 qPrintable(QStringLiteral("Label3 has %1 blocks of %2x%2 pixels that are not one colour, expected "
                                           "more than 10")
                                .arg(mixedBlocks)
                                .arg(step)));
    }
}

void ScaleTest::glyphInkStandsUnderItsBox_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("all clear") << QStringLiteral("00");
    QTest::newRow("the limit") << kLimitText;
    QTest::newRow("alternate") << QStringLiteral("21845");
    QTest::newRow("other alternate") << QStringLiteral("43690");
}

// Measured on the rendered window: for every position, the ink of the glyph
// below the row of boxes is centred within 3 pixels, scaled, of the box above
// it, and is the set glyph's, over half the picture's height, exactly where
// the oracle sets the bit: the set glyph stands tall, the clear one does not.
void ScaleTest::glyphInkStandsUnderItsBox() {
    QFETCH(QString, address);
    FormFixture f;
    f.typeIntoField(address);
    const std::vector<int> set = vorl::oracle::boxesOf(static_cast<std::uint16_t>(address.toInt()));
    const qreal scale = f.form->devicePixelRatioF();
    const QImage image = f.form->grab().toImage();
    const auto wordsFor = [](std::string_view glyph) {
        const std::string_view words = vorl::oracle::glyphWords(glyph);
        return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    };
    for (int n = 1; n <= 16; ++n) {
        QCheckBox* box = f.box(n);
        const QRectF boxArea = inWindow(box, f.form.get());
        const QRectF display = inWindow(f.control(n <= 8 ? "LbDisp1" : "LbDisp2"), f.form.get());
        const QRectF below(boxArea.center().x() - 14, boxArea.bottom() + 4, 28,
                           display.bottom() - boxArea.bottom() - 4);
        const Ink ink = inkIn(image, below, scale);
        const QString where = QStringLiteral("Cb%1").arg(n);
        QVERIFY2(!ink.empty(), qPrintable(where + " has no glyph"));
        const double boxCentre = boxArea.center().x() * scale;
        QVERIFY2(std::abs(ink.centreX() - boxCentre) <= 3 * scale,
                 qPrintable(where + QStringLiteral(": ink at %1, box at %2").arg(ink.centreX()).arg(boxCentre)));
        const bool tall = ink.rows > below.height() * scale / 2;
        const bool expected = std::ranges::find(set, n) != set.end();
        QVERIFY2(tall == expected,
                 qPrintable(where + QStringLiteral(": ink in %1 of the %2 pixel rows below it, %3 expected")
                                        .arg(ink.rows)
                                        .arg(qRound(below.height() * scale))
                                        .arg(expected ? wordsFor(vorl::oracle::kSetGlyph) +
                                                            QStringLiteral(", over half of them")
                                                      : wordsFor(vorl::oracle::kClearGlyph) +
                                                            QStringLiteral(", half of them or fewer"))));
    }
}

// The field's line of text stands where it does at 1x relative to the
// "Address:" label beside it: the two baselines, measured on their ink, keep
// their distance in window pixels. The 1x picture is painted in the same
// process, onto an image of scale 1.
void ScaleTest::fieldTextKeepsItsPlaceBesideTheLabel() {
    FormFixture f;
    f.typeIntoField(QStringLiteral("300"));
    f.box(1)->setFocus(Qt::TabFocusReason);  // no caret, no selection
    const QRectF label = inWindow(f.control("Label3"), f.form.get());
    const QRectF field = inWindow(f.field()->viewport(), f.form.get());
    const QRectF text(field.left(), field.top(), 30, field.height());
    const auto baselineGap = [&](const QImage& image, qreal scale) {
        return (inkIn(image, text, scale).bottom - inkIn(image, label, scale).bottom) / scale;
    };

    QImage atOne(f.form->size(), QImage::Format_RGB32);
    atOne.setDevicePixelRatio(1);
    f.form->render(&atOne);
    const qreal scale = f.form->devicePixelRatioF();
    const double gapAtOne = baselineGap(atOne, 1);
    const double gap = baselineGap(f.form->grab().toImage(), scale);
    // Within one screen pixel, the most rounding to whole pixels can move it.
    QVERIFY2(std::abs(gap - gapAtOne) <= 1.0 / scale + 1e-9,
             qPrintable(QStringLiteral("gap %1 at scale %2, %3 at 1x").arg(gap).arg(scale).arg(gapAtOne)));
}

VORL_UI_TEST_MAIN(ScaleTest)
#include "tst_scale.moc"
