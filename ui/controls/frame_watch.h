#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace vorl::ui {

// A window opens centred with its frame, but some window systems report the
// frame's thickness only later and out of band (X11 through a property of the
// window manager's). The platform layer that can hear such reports installs a
// maker of watches; the window itself knows no window system.
class FrameWatch {
public:
    virtual ~FrameWatch() = default;
};

// Makes a watch that calls `changed` whenever the frame round `window` is
// reported anew, or returns nullptr where no report will come.
using FrameWatchMaker = std::unique_ptr<FrameWatch> (*)(QWidget* window, std::function<void()> changed);

void installFrameWatchMaker(FrameWatchMaker maker);
std::unique_ptr<FrameWatch> watchFrame(QWidget* window, std::function<void()> changed);

}  // namespace vorl::ui
