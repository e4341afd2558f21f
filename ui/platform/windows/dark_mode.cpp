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

bool paletteIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

class DarkModeFollower : public QObject {
public:
    explicit DarkModeFollower(QString lightStyle) : QObject(qApp), lightStyle_(std::move(lightStyle)) {
        qApp->installEventFilter(this);
        pickStyle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            pickStyle();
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
