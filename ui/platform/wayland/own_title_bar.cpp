#include "own_title_bar.h"

#include "desktop_button_layout.h"
#include "title_bar_maker.h"
#include "window_title_bar.h"

namespace vorl::ui {
namespace {

QWidget* makeOwnTitleBar(QWidget* window) {
    return new WindowTitleBar(readWindowButtonLayout(desktopButtonLayout()), window);
}

}  // namespace

void drawOwnTitleBars() {
    installTitleBarMaker(&makeOwnTitleBar);
}

}  // namespace vorl::ui
