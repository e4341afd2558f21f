#include "dark_mode.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleHints>
#include <utility>

namespace vorl::ui {
namespace {

// In dark mode Qt gives a Windows program a dark title bar and Windows' dark
// palette, but Windows' own style cannot draw with it: it puts the light
// palette back and draws the window light. The window is therefore drawn with
// Fusion in dark mode, which takes every colour from the palette, and with
// Windows' own style in light mode. Windows' mode is read from the colour
// scheme, as the palette under Windows' style is light in either mode.
constexpr char kPaletteFollowingStyle[] = "Fusion";
// Along with the dark palette Qt gives check boxes a palette of their own,
// whose base is Windows' accent blue. Fusion fills every box with the base,
// ticked or not, so each box would show as a blue square; Windows' own style
// reserves the accent for ticked boxes. The boxes take the window's palette.
constexpr char kCheckBoxClass[] = "QCheckBox";

bool windowsIsDark() {
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
}

class DarkModeFollower : public QObject {
public:
    explicit DarkModeFollower(QString lightStyle) : QObject(qApp), lightStyle_(std::move(lightStyle)) {
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &DarkModeFollower::follow);
        qApp->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            giveBoxesTheWindowPalette();
        }
        return false;
    }

private:
    void follow() {
        pickStyle();
        giveBoxesTheWindowPalette();
    }

    void pickStyle() {
        const QString wanted = windowsIsDark() ? QString::fromLatin1(kPaletteFollowingStyle) : lightStyle_;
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
        if (windowsIsDark() && QApplication::palette(kCheckBoxClass) != window) {
            QApplication::setPalette(window, kCheckBoxClass);
        }
    }

    const QString lightStyle_;
};

}  // namespace

void followDarkMode() {
    new DarkModeFollower(QApplication::style()->name());
}

}  // namespace vorl::ui
