/*
 * Holds one maker for the whole process; until one is installed, watchFrame returns null and
 * `changed` is never called.
 */
#include "frame_watch.h"

namespace vorl::ui {
namespace {

FrameWatchMaker installedMaker = nullptr;

}  // namespace

void installFrameWatchMaker(FrameWatchMaker maker) {
    installedMaker = maker;
}

std::unique_ptr<FrameWatch> watchFrame(QWidget* window, std::function<void()> changed) {
    return installedMaker != nullptr ? installedMaker(window, std::move(changed)) : nullptr;
}

}  // namespace vorl::ui
