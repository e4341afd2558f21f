/*
 * Builds the title bars that windows draw themselves and keeps them in step with the desktop: the
 * maker gives each new bar the latest settings and records it, so that a later change reaches it.
 */
#include "own_title_bar.h"

#include <QPointer>
#include <vector>

#include "gnome_title_bar_gesture.h"
#include "title_bar_maker.h"
#include "window_menu.h"
#include "window_title_bar.h"

namespace vorl::ui {
namespace {

TitleBarSettings desktopSettings;
std::vector<QPointer<WindowTitleBar>> drawnBars;

QWidget* makeOwnTitleBar(QWidget* window) {
    auto* bar =
        new WindowTitleBar(desktopSettings, {&openCompositorWindowMenu, &handTitleBarGestureToCompositor}, window);
    drawnBars.emplace_back(bar);
    return bar;
}

}  // namespace

void drawOwnTitleBars() {
    listenForGnomeShell();
    installTitleBarMaker(&makeOwnTitleBar);
}

void followDesktopTitleBars(const TitleBarSettings& settings) {
    desktopSettings = settings;
    // A destroyed bar leaves a null QPointer, which must go before the loop calls through it.
    std::erase_if(drawnBars, [](const QPointer<WindowTitleBar>& bar) { return bar.isNull(); });
    for (WindowTitleBar* bar : drawnBars) {
        bar->follow(settings);
    }
}

}  // namespace vorl::ui
