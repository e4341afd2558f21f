#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "frame_watch.h"

// Calls back, on the next turn of the event loop, whenever the X11 window
// manager publishes the thickness of the frame it builds round the given
// window (the _NET_FRAME_EXTENTS property). Qt turns that into no event of its
// own; the call comes a turn later so that Qt has taken note of the new value
// first.
class FrameExtentsWatch : public vorl::ui::FrameWatch, public QAbstractNativeEventFilter {
public:
    FrameExtentsWatch(QWidget* window, std::function<void()> changed);
    ~FrameExtentsWatch() override;

    FrameExtentsWatch(const FrameExtentsWatch&) = delete;
    FrameExtentsWatch& operator=(const FrameExtentsWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    WId windowId_ = 0;
    std::uint32_t extentsAtom_ = 0;  // 0: not on X11, nothing to watch
    std::function<void()> changed_;
};

namespace vorl::ui {

// The window's frame watch on X11; installed once the X11 platform runs.
std::unique_ptr<FrameWatch> watchX11FrameExtents(QWidget* window, std::function<void()> changed);

}  // namespace vorl::ui
