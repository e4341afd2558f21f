/*
 * Checks the real window from outside: its fixed size, the place and font of its controls, its
 * opening state, palette, icon, menu keys and place on the screen. Tests that need the window
 * build a FormFixture of their own and reach controls by object name, so they share no window.
 * What belongs to the whole application, such as the palette, outlives a fixture and has to be put
 * back by the test that changes it.
 */
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include "TCheckBox.h"
#include "form_fixture.h"
#include "ui_test_main.h"
#include "window_geometry.h"
#include "work_area.h"

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedWithoutMaximise();
    void controlsStandWhereTheLayoutPutsThem();
    void eachControlHasAPlaceOfItsOwn();
    void fontsAreTheDesignFacesStandIn();
    void startsAtZeroWithTheDesignPicture();
    void followsTheDesktopPalette();
    void iconFollowsItsTable();
    void shiftF10DoesWhatTheMenuKeyDoes_data();
    void shiftF10DoesWhatTheMenuKeyDoes();
    void opensCentredOrWithItsTitleBarOnTheWorkArea();
};

void WindowTest::windowIsFixedWithoutMaximise() {
    FormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Vorl"));
    QCOMPARE(f.form->size(), QSize(geometry::kClientWidth, geometry::kClientHeight));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
}

void WindowTest::controlsStandWhereTheLayoutPutsThem() {
    using namespace geometry;
    FormFixture f;
    struct Expected {
        const char* name;
        const char* parent;
        QPoint place;
        QSize size;  // empty: a label, which sizes itself to its text
    };
    const QSize groupSize(kGroupWidth, kGroupHeight);
    const Expected controls[] = {
        {"Label3", "MainForm", {kAddressLabelLeft, kAddressLabelTop}, {}},
        {"EdtValue", "MainForm", {kFieldLeft, kFieldTop}, {kFieldWidth, kFieldHeight}},
        {"GroupBox1", "MainForm", {kGroup1Left, kGroupTop}, groupSize},
        {"GroupBox2", "MainForm", {kGroup2Left, kGroupTop}, groupSize},
        {"LbDisp1", "GroupBox1", {kDisplayLeft, kDisplayTop}, {}},
        {"LbDisp2", "GroupBox2", {kDisplayLeft, kDisplayTop}, {}},
        {"Label2", "GroupBox1", {kEndLabelLeft[0], kEndLabelTop}, {}},
        {"Label4", "GroupBox1", {kEndLabelLeft[1], kEndLabelTop}, {}},
        {"Label6", "GroupBox2", {kEndLabelLeft[0], kEndLabelTop}, {}},
        {"Label7", "GroupBox2", {kEndLabelLeft[1], kEndLabelTop}, {}},
    };
    for (const Expected& e : controls) {
        QWidget* widget = f.control(e.name);
        // The parent is checked as well because pos() is relative to it: the right numbers in the
        // wrong parent would put the control elsewhere.
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(e.parent));
        QCOMPARE(widget->pos(), e.place);
        if (!e.size.isEmpty()) {
            QCOMPARE(widget->size(), e.size);
        }
    }
    for (int n = 1; n <= 16; ++n) {
        QCheckBox* box = f.box(n);
        QCOMPARE(box->parentWidget()->objectName(), QString::fromLatin1(n <= 8 ? "GroupBox1" : "GroupBox2"));
        // Both banks use the same eight left edges: box 9 gives (9 - 1) % 8 = 0 and stands in
        // GroupBox2 where box 1 stands in GroupBox1.
        QCOMPARE(box->geometry(), QRect(kBoxLeft.at((n - 1) % 8), kBoxTop, kBoxSize, kBoxSize));
        QVERIFY(box->text().isEmpty());
    }
    QCOMPARE(f.control<QLabel>("Label3")->text(), QStringLiteral("Address:"));
    QCOMPARE(f.control<QGroupBox>("GroupBox1")->title(), QStringLiteral("Config1:"));
    QCOMPARE(f.control<QGroupBox>("GroupBox2")->title(), QStringLiteral("Config2:"));
    for (const char* name : {"Label2", "Label6"}) {
        QCOMPARE(f.control<QLabel>(name)->text(), QStringLiteral("1"));
    }
    for (const char* name : {"Label4", "Label7"}) {
        QCOMPARE(f.control<QLabel>(name)->text(), QStringLiteral("2"));
    }
    // The display's glyphs lie under the boxes: the boxes must be on top.
    QWidget* group = f.control("GroupBox1");
    // childAt() returns the topmost child at a point, so a display raised above the boxes would be
    // found here instead, and would keep clicks from reaching the box.
    QCOMPARE(group->childAt(f.box(1)->geometry().center()), static_cast<QWidget*>(f.box(1)));
}

namespace {

// The controls the layout placed in a parent, as the user sees them: Qt's
// own inner widgets (named qt_...) and hidden helpers are not among them.
QList<QWidget*> placedIn(QWidget* parent) {
    QList<QWidget*> placed;
    // Direct children only: geometry() is relative to the parent, so rectangles from different
    // parents cannot be compared.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control without an object name is passed over, so a new one must be named to be
        // checked at all.
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")) &&
            !child->isHidden()) {
            placed << child;
        }
    }
    return placed;
}

// The one overlap the design draws: a bank's boxes over the top of its picture.
bool isDesignedOverlap(const QWidget* a, const QWidget* b) {
    // Looks at the kinds of the two widgets, not at their bank. The caller passes only children of
    // one parent, and that is what ties a box to the picture of its own group.
    const auto boxOverPicture = [](const QWidget* box, const QWidget* picture) {
        return qobject_cast<const QCheckBox*>(box) != nullptr &&
               picture->objectName().startsWith(QLatin1String("LbDisp"));
    };
    // The pair comes in child order, so either one may be the box.
    return boxOverPicture(a, b) || boxOverPicture(b, a);
}

}  // namespace

// A new control needs a free place: within its parent, and clear of every
// other control there but for the overlap the design draws. Checked on what
// the window made, not on the layout table, so that a caption that grew with
// its font counts as well.
void WindowTest::eachControlHasAPlaceOfItsOwn() {
    FormFixture f;
    // The form comes first, then its groups: a group is checked as a control within the form, and
    // again as the parent of its own controls.
    QList<QWidget*> parents{f.form.get()};
    for (QGroupBox* group : f.form->findChildren<QGroupBox*>()) {
        parents << group;
    }
    for (QWidget* parent : parents) {
        const QList<QWidget*> placed = placedIn(parent);
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const QWidget* a = placed.at(i);
            QVERIFY2(parent->rect().contains(a->geometry()),
                     qPrintable(QStringLiteral("%1 at %2 reaches out of %3, %4 by %5")
                                    .arg(a->objectName())
                                    .arg(QDebug::toString(a->geometry()))
                                    .arg(parent->objectName())
                                    .arg(parent->width())
                                    .arg(parent->height())));
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                const QWidget* b = placed.at(j);
                // Rectangles that merely touch do not intersect: one 10 wide at x 0 and another at
                // x 10 pass.
                QVERIFY2(!a->geometry().intersects(b->geometry()) || isDesignedOverlap(a, b),
                         qPrintable(QStringLiteral("%1 at %2 overlaps %3 at %4 in %5")
                                        .arg(a->objectName(), QDebug::toString(a->geometry()), b->objectName(),
                                             QDebug::toString(b->geometry()), parent->objectName())));
            }
        }
    }
}

void WindowTest::fontsAreTheDesignFacesStandIn() {
    FormFixture f;
    // QFontInfo tells the font the system really matched, where font() tells only the one asked
    // for, so a missing face fails here.
    const QFontInfo window(f.control("Label3")->font());
    QCOMPARE(window.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(window.pixelSize(), 11);
    QVERIFY(!window.bold());
    const QFontInfo display(f.control("LbDisp2")->font());
    QCOMPARE(display.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(display.pixelSize(), 67);
    QVERIFY(display.bold());
}

void WindowTest::startsAtZeroWithTheDesignPicture() {
    FormFixture f;
    QCOMPARE(f.fieldText(), QStringLiteral("0"));
    // The zero is selected and the field has the focus, so the first digit typed replaces it
    // instead of being added to it.
    QCOMPARE(f.field()->textCursor().selectedText(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.field()));
    QVERIFY(f.tickedBoxes().empty());
    for (int bank : {1, 2}) {
        // Without its last blank: no handler has rewritten the design caption.
        const QString design = QString::fromStdString(vorl::oracle::designPicture());
        QCOMPARE(f.display(bank), design);
        QCOMPARE(f.control(bank == 1 ? "LbDisp1" : "LbDisp2")->width(), design.size() * geometry::kGlyphCell);
    }
}

// A dark desktop gets a dark window with light pictures, not a fixed grey.
void WindowTest::followsTheDesktopPalette() {
    const QPalette original = QApplication::palette();
    // A failed check returns from the function at once, so a guard restores the palette; left
    // dark, it would reach the tests that run after this one.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    QPalette dark = original;
    const QColor ground(32, 36, 40);
    const QColor ink(220, 210, 120);
    dark.setColor(QPalette::Window, ground);
    dark.setColor(QPalette::WindowText, ink);
    QApplication::setPalette(dark);
    {
        // Built after the palette is set, and in a block of its own so that the window is gone
        // before the guard brings the original palette back.
        FormFixture f;
        f.typeIntoField(QStringLiteral("255"));
        const QImage window = f.form->grab().toImage();
        QCOMPARE(QColor(window.pixel(4, 4)), ground);
        const QImage display = f.control("LbDisp1")->grab().toImage();
        int inkPixels = 0;
        for (int y = 0; y < display.height(); ++y) {
            for (int x = 0; x < display.width(); ++x) {
                // Only pixels of the exact ink colour count; blended ones at smoothed glyph edges
                // do not.
                inkPixels += QColor(display.pixel(x, y)) == ink ? 1 : 0;
                // The ground has a grey value of 35 and the ink one of 199, so blends of the two
                // stay above 20, while a pixel painted black, 0, fails.
                QVERIFY(qGray(display.pixel(x, y)) > 20);
            }
        }
        QVERIFY(inkPixels > 1000);
    }
}

void WindowTest::iconFollowsItsTable() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    struct Pixel {
        int row;
        int column;
        std::optional<QRgb> colour;  // nullopt: transparent
    };
    const Pixel pixels[] = {
        {5, 4, red},     {6, 27, red},   {9, 12, red},          {9, 26, red},          {8, 8, std::nullopt},
        {13, 4, blue},   {31, 27, blue}, {20, 11, blue},        {12, 4, std::nullopt}, {28, 0, black},
        {31, 31, black}, {30, 8, black}, {27, 8, std::nullopt}, {0, 0, std::nullopt},  {10, 4, std::nullopt},
    };
    // Any pixel of no alpha is transparent, whatever its colour.
    const auto shown = [](QRgb pixel) {
        // HexArgb keeps the alpha in the text: opaque red reads #ffff0000, and a half transparent
        // red would differ.
        return qAlpha(pixel) == 0 ? QStringLiteral("transparent") : QColor::fromRgba(pixel).name(QColor::HexArgb);
    };
    for (const Pixel& p : pixels) {
        const QString where = QStringLiteral("row %1 column %2: ").arg(p.row).arg(p.column);
        // The table gives row then column, while pixel() takes x then y, hence the swap. The place
        // stands in both strings so that a failure names the pixel.
        QCOMPARE(where + shown(image.pixel(p.column, p.row)),
                 where + (p.colour ? shown(*p.colour) : QStringLiteral("transparent")));
    }
}

void WindowTest::shiftF10DoesWhatTheMenuKeyDoes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("opensMenu");
    QTest::newRow("field: its context menu") << "EdtValue" << true;
    QTest::newRow("box: nothing") << "Cb5" << false;
}

void WindowTest::shiftF10DoesWhatTheMenuKeyDoes() {
    QFETCH(QString, control);
    QFETCH(bool, opensMenu);
    FormFixture f;
    f.typeIntoField(QStringLiteral("300"));
    QWidget* focused = f.control(control.toLatin1().constData());
    focused->setFocus(Qt::TabFocusReason);
    // The spy starts after the typing, so clicks that the typed number may cause are not counted.
    QSignalSpy clicks(f.control<TCheckBox>("Cb5"), &TCheckBox::OnClick);

    // Closes the open menu, if there is one, and tells whether there was. The second key thus
    // starts with no menu left open by the first.
    const auto closeMenu = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr) {
            menu->close();
        }
        return menu != nullptr;
    };
    // 300 is 256 + 32 + 8 + 4, which ticks boxes 16, 6, 4 and 3. Box 5 is not among them, so a key
    // that toggled it would show both in the boxes and in the clicks.
    const auto untouched = [&] {
        return f.fieldText() == QStringLiteral("300") && f.tickedBoxes() == std::vector<int>{3, 4, 6, 16} &&
               clicks.isEmpty() && QApplication::focusWidget() == focused;
    };
    // Qt's X11 platform hands the Menu key to the window as this request.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // sendEvent() returns once the event is handled, so the menu can be looked for at once. The
    // event goes to the window and not to the focused control, so the way from one to the other is
    // tested too.
    QApplication::sendEvent(f.form->windowHandle(), &menuKey);
    QCOMPARE(closeMenu(), opensMenu);
    QVERIFY(untouched());
    QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(closeMenu(), opensMenu);
    QVERIFY(untouched());
}

// No frame is reported here, so the client area is what is placed; run also
// on a work area smaller than the window (screens/small_work_area.json).
void WindowTest::opensCentredOrWithItsTitleBarOnTheWorkArea() {
    FormFixture f;
    // The geometry of the window handle leaves any frame out and is in screen coordinates, as the
    // available geometry is, so the two can be compared directly.
    const QRect placed = f.form->windowHandle()->geometry();
    const QString fault = workAreaFault(placed, f.form->screen()->availableGeometry());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

VORL_UI_TEST_MAIN(WindowTest)
#include "tst_window.moc"
