#include "frame_extents_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kExtents[] = "_NET_FRAME_EXTENTS";

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QWidget* window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface without a connection.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    connection_ = x11->connection();
    atomRequest_ =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(kExtents)), kExtents).sequence;
    windowId_ = window->winId();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (atomRequest_) {
        xcb_discard_reply(connection_, *atomRequest_);
    }
}

std::uint32_t FrameExtentsWatch::extentsAtom() {
    if (atomRequest_) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, {*atomRequest_}, nullptr);
        extentsAtom_ = reply != nullptr ? reply->atom : 0;
        std::free(reply);
        atomRequest_.reset();
    }
    return extentsAtom_;
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || window_ == nullptr || connection_ == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only says whether another client sent the event.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == windowId_ && change->atom == extentsAtom()) {
        QTimer::singleShot(0, window_, changed_);
    }
    return false;
}

namespace vorl::ui {

std::unique_ptr<FrameWatch> watchX11FrameExtents(QWidget* window, std::function<void()> changed) {
    return std::make_unique<FrameExtentsWatch>(window, std::move(changed));
}

}  // namespace vorl::ui
