#include "dark_mode.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QtGlobal>
#include <utility>

namespace vorl::ui {
namespace {

// Qt 6.4 gives a Windows program a dark title bar in dark mode, but its dark
// palette only on request (darkmode=2), and even then the Windows style draws
// check boxes and buttons light, from the system's light theme. In dark mode
// the window is therefore drawn with Fusion, which takes every colour from the
// palette; in light mode with Windows' own style.
constexpr char kDarkPaletteOption[] = "windows:darkmode=2";
constexpr char kPaletteFollowingStyle[] = "Fusion";
// Along with the dark palette Qt gives check boxes a palette of their own,
// whose base is Windows' accent blue. Fusion fills every box with the base,
// ticked or not, so each box would show as a blue square; Windows' own style
// reserves the accent for ticked boxes. The boxes take the window's palette.
constexpr char kCheckBoxClass[] = "QCheckBox";

bool paletteIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

class DarkModeFollower : public QObject {
public:
    explicit DarkModeFollower(QString lightStyle) : QObject(qApp), lightStyle_(std::move(lightStyle)) {
        qApp->installEventFilter(this);
        pickStyle();
        giveBoxesTheWindowPalette();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            pickStyle();
            giveBoxesTheWindowPalette();
        }
        return false;
    }

private:
    void pickStyle() {
        const QString wanted = paletteIsDark() ? QString::fromLatin1(kPaletteFollowingStyle) : lightStyle_;
        // Setting a style sets the palette again: only a change of style is made.
        if (QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) != 0) {
            QApplication::setStyle(wanted);
        }
    }

    // Qt hands out the theme's class palettes after each change of the
    // application's palette, telling of each one as a palette change: the
    // box palette is replaced as it arrives. Replacing it tells of a change
    // too, by which time the two palettes are equal.
    static void giveBoxesTheWindowPalette() {
        const QPalette window = QApplication::palette();
        if (paletteIsDark() && QApplication::palette(kCheckBoxClass) != window) {
            QApplication::setPalette(window, kCheckBoxClass);
        }
    }

    const QString lightStyle_;
};

}  // namespace

void requestDarkPalette() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", kDarkPaletteOption);
    }
}

void followDarkMode() {
    new DarkModeFollower(QApplication::style()->name());
}

}  // namespace vorl::ui
