/*
 * Holds one title bar maker for the whole process; with none installed, makeTitleBar returns null.
 */
#include "title_bar_maker.h"

namespace vorl::ui {
namespace {

TitleBarMaker installedMaker = nullptr;

}  // namespace

void installTitleBarMaker(TitleBarMaker maker) {
    installedMaker = maker;
}

QWidget* makeTitleBar(QWidget* window) {
    return installedMaker != nullptr ? installedMaker(window) : nullptr;
}

}  // namespace vorl::ui
