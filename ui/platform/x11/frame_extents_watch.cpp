/*
 * Installs an application-wide native event filter that picks out property changes of one window,
 * by window id and atom, and queues the callback for each. The constructor looks both ids up once;
 * without an X11 connection it installs no filter, so the callback never runs.
 */
#include "frame_extents_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t internAtom(xcb_connection_t* connection, const char* name) {
    // The 0 has the server create the atom if it is missing, so the watch can start before any
    // window manager has used the name.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request gives 0, and free accepts the null reply.
    const std::uint32_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QWidget* window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface without a connection.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    extentsAtom_ = internAtom(x11->connection(), "_NET_FRAME_EXTENTS");
    windowId_ = window->winId();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || window_ == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only says whether another client sent the event.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window == windowId_ && change->atom == extentsAtom_) {
        // The window is the timer's context, so the call is dropped if the window is destroyed
        // before the next turn.
        QTimer::singleShot(0, window_, changed_);
    }
    // False lets Qt handle the event as well.
    return false;
}

namespace vorl::ui {

std::unique_ptr<FrameWatch> watchX11FrameExtents(QWidget* window, std::function<void()> changed) {
    return std::make_unique<FrameExtentsWatch>(window, std::move(changed));
}

}  // namespace vorl::ui
