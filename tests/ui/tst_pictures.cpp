#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "address_oracle.h"
#include "form_fixture.h"
#include "ui_test_main.h"
#include "window_geometry.h"

// The switch pictures are stamped from characters drawn once; they must look
// as if each character were drawn in place, in the current ink.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void stampsMatchDrawingInPlace_data();
    void stampsMatchDrawingInPlace();
    void takeANewInkWhileOpen();
    void eachGlyphFitsItsCell();
};

namespace {

// The picture as the face draws it straight onto the display's ground.
QImage drawnInPlace(const QWidget& display) {
    QImage image(display.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(display.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(display.font());
    painter.setPen(display.palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(display.font());
    const QString caption = static_cast<const QLabel&>(display).text();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QRectF ink = metrics.boundingRect(QString(caption.at(i)));
        const qreal cell = geometry::kGlyphCell;
        painter.drawText(QPointF(i * cell + (cell - ink.width()) / 2 - ink.left(), metrics.ascent()),
                         QString(caption.at(i)));
    }
    return image;
}

int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

}  // namespace

void PicturesTest::stampsMatchDrawingInPlace_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("all clear") << QStringLiteral("0");
    QTest::newRow("alternate") << QStringLiteral("21845");
    QTest::newRow("the limit") << kLimitText;
}

void PicturesTest::stampsMatchDrawingInPlace() {
    QFETCH(QString, address);
    FormFixture f;
    f.typeIntoField(address);
    for (const char* name : {"LbDisp1", "LbDisp2"}) {
        QWidget* display = f.control(name);
        const QImage shown = display->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage expected = drawnInPlace(*display);
        QCOMPARE(shown.size(), expected.size());
        // Blending a stamp may round one step differently from filling in place.
        const int difference = largestChannelDifference(shown, expected);
        QVERIFY2(difference <= 2,
                 qPrintable(QStringLiteral("%1 differs by %2").arg(QLatin1String(name)).arg(difference)));
    }
}

void PicturesTest::takeANewInkWhileOpen() {
    FormFixture f;
    f.typeIntoField(QStringLiteral("255"));
    QWidget* display = f.control("LbDisp1");
    display->grab();
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    const QColor ink(200, 30, 40);
    changed.setColor(QPalette::WindowText, ink);
    QApplication::setPalette(changed);
    // The new palette reaches the widgets as posted events.
    QCoreApplication::sendPostedEvents();
    const QImage image = display->grab().toImage();
    QApplication::setPalette(original);
    int inkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            inkPixels += QColor(image.pixel(x, y)) == ink ? 1 : 0;
        }
    }
    QVERIFY(inkPixels > 1000);
}

// Ink wider than its cell is cut off at the picture's left edge and runs into
// the neighbouring cells, so a glyph whose character does not fit in the
// picture's face cannot stand under its box.
void PicturesTest::eachGlyphFitsItsCell() {
    FormFixture f;
    const QFontMetricsF metrics(f.control("LbDisp1")->font());
    for (std::string_view glyph : {vorl::oracle::kSetGlyph, vorl::oracle::kClearGlyph}) {
        for (QChar character : QString::fromUtf8(glyph.data(), static_cast<qsizetype>(glyph.size()))) {
            const qreal width = metrics.boundingRect(QString(character)).width();
            QVERIFY2(width <= geometry::kGlyphCell,
                     qPrintable(QStringLiteral("'%1' is %2 pixels wide").arg(character).arg(width)));
        }
    }
}

VORL_UI_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
