#pragma once

#include <wayland-client-core.h>

namespace vorl::ui {

// The entries of libwayland-client that the program calls itself: before Qt
// starts, and beside Qt on Qt's own connection. The library is loaded at the
// first call, and only then: the program does not link it, so that an X11
// start does not load it and libffi for nothing. On Wayland, Qt's platform
// loads the same library anyway.
struct WaylandClientLibrary {
    decltype(&wl_display_connect_to_fd) connectToFd;
    decltype(&wl_display_disconnect) disconnect;
    decltype(&wl_display_get_fd) fd;
    decltype(&wl_display_flush) flush;
    decltype(&wl_display_prepare_read) prepareRead;
    decltype(&wl_display_cancel_read) cancelRead;
    decltype(&wl_display_read_events) readEvents;
    decltype(&wl_display_dispatch_pending) dispatchPending;
    decltype(&wl_proxy_marshal_flags) marshalFlags;
    decltype(&wl_proxy_get_version) version;
    decltype(&wl_proxy_add_listener) addListener;
    decltype(&wl_proxy_destroy) destroy;
    decltype(&wl_display_create_queue) createQueue;
    decltype(&wl_display_dispatch_queue_pending) dispatchQueuePending;
    decltype(&wl_proxy_create_wrapper) createWrapper;
    decltype(&wl_proxy_wrapper_destroy) destroyWrapper;
    decltype(&wl_proxy_set_queue) setQueue;
    const wl_interface* registryInterface;
    const wl_interface* callbackInterface;
    const wl_interface* compositorInterface;
    const wl_interface* surfaceInterface;
};

// Nothing where the library or one of its entries is missing.
const WaylandClientLibrary* waylandClientLibrary();

}  // namespace vorl::ui
