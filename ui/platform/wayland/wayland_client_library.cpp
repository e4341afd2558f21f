/*
 * Loads libwayland-client at run time and fills one table with the functions and interface
 * descriptions the program uses. The first call of waylandClientLibrary does the loading, and
 * later calls return a pointer to the same table. It is all or nothing: one missing entry makes
 * the result null for the rest of the run.
 */
#include "wayland_client_library.h"

#include <dlfcn.h>

#include <optional>

namespace vorl::ui {
namespace {

// Entry is a function pointer or, for the wl_*_interface entries, a pointer to a data object;
// dlsym gives the symbol's address in both cases.
template <class Entry>
bool resolve(void* library, Entry& entry, const char* name) {
    entry = reinterpret_cast<Entry>(dlsym(library, name));
    return entry != nullptr;
}

std::optional<WaylandClientLibrary> load() {
    // Left loaded: Qt's platform uses the same library for the rest of the run.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    WaylandClientLibrary client{};
    // The library is tested first, as dlsym with a null handle could search the symbols already
    // loaded instead of failing.
    if (library == nullptr || !resolve(library, client.connectToFd, "wl_display_connect_to_fd") ||
        !resolve(library, client.disconnect, "wl_display_disconnect") ||
        !resolve(library, client.fd, "wl_display_get_fd") || !resolve(library, client.flush, "wl_display_flush") ||
        !resolve(library, client.prepareRead, "wl_display_prepare_read") ||
        !resolve(library, client.cancelRead, "wl_display_cancel_read") ||
        !resolve(library, client.readEvents, "wl_display_read_events") ||
        !resolve(library, client.dispatchPending, "wl_display_dispatch_pending") ||
        !resolve(library, client.marshalFlags, "wl_proxy_marshal_flags") ||
        !resolve(library, client.version, "wl_proxy_get_version") ||
        !resolve(library, client.addListener, "wl_proxy_add_listener") ||
        !resolve(library, client.destroy, "wl_proxy_destroy") ||
        !resolve(library, client.createQueue, "wl_display_create_queue") ||
        !resolve(library, client.dispatchQueuePending, "wl_display_dispatch_queue_pending") ||
        !resolve(library, client.createWrapper, "wl_proxy_create_wrapper") ||
        !resolve(library, client.destroyWrapper, "wl_proxy_wrapper_destroy") ||
        !resolve(library, client.setQueue, "wl_proxy_set_queue") ||
        !resolve(library, client.registryInterface, "wl_registry_interface") ||
        !resolve(library, client.callbackInterface, "wl_callback_interface") ||
        !resolve(library, client.compositorInterface, "wl_compositor_interface") ||
        !resolve(library, client.surfaceInterface, "wl_surface_interface")) {
        return std::nullopt;
    }
    return client;
}

}  // namespace

const WaylandClientLibrary* waylandClientLibrary() {
    // Initialised once, even if threads race to it, and the address handed out stays valid until
    // the program's statics are destroyed.
    static const std::optional<WaylandClientLibrary> client = load();
    return client ? &*client : nullptr;
}

}  // namespace vorl::ui
