#include "gnome_title_bar_gesture.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-protocol.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <map>
#include <string_view>

#include "gtk-client-protocol.h"
#include "latest_press.h"
#include "wayland_client_library.h"

namespace vorl::ui {
namespace {

constexpr std::uint32_t kGestureVersion = 5;

// What the program keeps of GNOME's shell. Its objects live on a queue of
// their own, which Qt's dispatch never serves, and which the program
// dispatches before each use.
struct GnomeShell {
    const WaylandClientLibrary* client = nullptr;
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_proxy* registry = nullptr;
    std::uint32_t offeredName = 0;  // 0 until offered at the version needed
    wl_proxy* shell = nullptr;
    std::map<wl_surface*, wl_proxy*> surfaces;  // gtk_surface1 of each window's surface
};

GnomeShell gnome;

void global(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
    if (std::string_view(interface) == gtk_shell1_interface.name && version >= kGestureVersion) {
        static_cast<GnomeShell*>(data)->offeredName = name;
    }
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener{&global, &globalRemoved};

// GNOME's shell bound at the version that takes gestures, once offered.
wl_proxy* shell() {
    if (gnome.shell == nullptr && gnome.registry != nullptr) {
        gnome.client->dispatchQueuePending(gnome.display, gnome.queue);
        if (gnome.offeredName != 0) {
            gnome.shell =
                gnome.client->marshalFlags(gnome.registry, WL_REGISTRY_BIND, &gtk_shell1_interface, kGestureVersion, 0,
                                           gnome.offeredName, gtk_shell1_interface.name, kGestureVersion, nullptr);
        }
    }
    return gnome.shell;
}

// The compositor allows one gtk_surface1 to a surface: made at the first
// gesture, kept for the surface's life.
wl_proxy* gtkSurfaceOf(wl_surface* surface) {
    wl_proxy*& made = gnome.surfaces[surface];
    if (made == nullptr) {
        made = gnome.client->marshalFlags(shell(), GTK_SHELL1_GET_GTK_SURFACE, &gtk_surface1_interface, kGestureVersion,
                                          0, nullptr, surface);
    }
    return made;
}

}  // namespace

void listenForGnomeShell() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const WaylandClientLibrary* client = waylandClientLibrary();
    auto* display =
        native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (client == nullptr || display == nullptr || gnome.registry != nullptr) {
        return;
    }
    gnome.client = client;
    gnome.display = display;
    gnome.queue = client->createQueue(display);
    // The registry is made on the program's queue through a wrapper of the
    // display: the display itself stays on Qt's.
    auto* wrapper = static_cast<wl_proxy*>(client->createWrapper(display));
    client->setQueue(wrapper, gnome.queue);
    gnome.registry = client->marshalFlags(wrapper, WL_DISPLAY_GET_REGISTRY, client->registryInterface,
                                          client->version(wrapper), 0, nullptr);
    client->destroyWrapper(wrapper);
    client->addListener(gnome.registry,
                        reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&kRegistryListener)), &gnome);
    client->flush(display);
}

void handTitleBarGestureToCompositor(QWidget* window, TitleBarGesture gesture) {
    QWindow* handle = window->windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const std::optional<LatestPress> press = latestPress();
    if (handle == nullptr || native == nullptr || !press || shell() == nullptr) {
        return;
    }
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", handle));
    wl_proxy* gtkSurface = surface != nullptr ? gtkSurfaceOf(surface) : nullptr;
    if (gtkSurface == nullptr) {
        return;
    }
    const std::uint32_t kind =
        gesture == TitleBarGesture::DoubleClick ? GTK_SURFACE1_GESTURE_DOUBLE_CLICK : GTK_SURFACE1_GESTURE_MIDDLE_CLICK;
    gnome.client->marshalFlags(gtkSurface, GTK_SURFACE1_TITLEBAR_GESTURE, nullptr, kGestureVersion, 0, press->serial,
                               press->seat, kind);
    gnome.client->flush(gnome.display);
}

}  // namespace vorl::ui
