/*
 * Switches the application's palette between the dark one and Qt's own as the portal's colour
 * scheme changes. Unless the environment already chose a look, one follower object is made; it
 * applies the scheme at once and again on each change signal.
 */
#include "desktop_style.h"

#include <QApplication>
#include <QPalette>

#include "dark_palette.h"
#include "portal_settings.h"

namespace vorl::ui {
namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// The portal's values: 0 no preference, 1 dark, 2 light.
constexpr uint kPrefersDark = 1;

// Compares text with background, so it works for whatever colours a theme uses.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

class DesktopStyleFollower : public QObject {
public:
    // Owned by qApp, so the application object must exist first.
    explicit DesktopStyleFollower(const PortalSettings& settings) : QObject(qApp), settings_(settings) {
        connect(&settings, &PortalSettings::changed, this, &DesktopStyleFollower::follow);
        follow();
    }

private:
    void follow() {
        const QVariant scheme = settings_.value(kAppearance, kColorScheme);
        const bool prefersDark = scheme.isValid() && scheme.toUInt() == kPrefersDark;
        // A palette that Qt already made dark is left alone, and darkened_ stays false, so it is
        // not reset later either.
        if (prefersDark && !darkened_ && !isDark(QApplication::palette())) {
            QApplication::setPalette(darkPalette());
            darkened_ = true;
        } else if (!prefersDark && darkened_) {
            // An empty palette hands the window back to the palette Qt chooses.
            QApplication::setPalette(QPalette());
            darkened_ = false;
        }
    }

    // Kept by reference: the settings must outlive this object.
    const PortalSettings& settings_;
    bool darkened_ = false;
};

}  // namespace

bool lookChosenForQt() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME") || qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
}

void followDesktopStyle(const PortalSettings& settings) {
    if (!lookChosenForQt()) {
        new DesktopStyleFollower(settings);
    }
}

}  // namespace vorl::ui
