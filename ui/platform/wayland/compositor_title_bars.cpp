#include "compositor_title_bars.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client-protocol.h>

#include <QLibraryInfo>
#include <QVersionNumber>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "wayland_client_library.h"
#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace vorl::ui {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kDisableQtDecorations[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

TitleBarDrawer chosenDrawer = TitleBarDrawer::Qt;

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Where libwayland-client connects: WAYLAND_DISPLAY, a path or a name in the
// runtime folder, "wayland-0" when unset. Nothing where the runtime folder is
// not named.
std::optional<std::string> waylandSocketPath() {
    std::string_view name = environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    if (name.starts_with('/')) {
        return std::string(name);
    }
    const std::string_view runtimeDir = environment("XDG_RUNTIME_DIR");
    if (runtimeDir.empty()) {
        return std::nullopt;
    }
    return std::string(runtimeDir) + "/" + std::string(name);
}

// Qt negotiates decorations only on xdg-shell, its default.
bool qtUsesXdgShell() {
    const std::string_view shell = environment("QT_WAYLAND_SHELL_INTEGRATION");
    return shell.empty() || shell == "xdg-shell";
}

// Without waiting: a compositor whose queue of new clients is full counts as
// not answering.
int connectAtOnce(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

template <class Listener>
void (**listenerEntries(const Listener& listener))() {
    return reinterpret_cast<void (**)()>(const_cast<Listener*>(&listener));
}

// The connection and what the program makes on it, taken down in the reverse
// order of making, each object with its destructor request where it has one:
// the decoration before its toplevel, the toplevel before its xdg_surface,
// that before its wl_surface, and xdg_wm_base after all of them.
class Connection {
public:
    Connection(const WaylandClientLibrary& client, wl_display* display) : client_(client), display_(display) {}
    ~Connection() {
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            if (made->destructor) {
                client_.marshalFlags(made->proxy, *made->destructor, nullptr, client_.version(made->proxy),
                                     WL_MARSHAL_FLAG_DESTROY);
            } else {
                client_.destroy(made->proxy);
            }
        }
        client_.flush(display_);
        client_.disconnect(display_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    wl_display* display() const { return display_; }
    wl_proxy* displayProxy() const { return reinterpret_cast<wl_proxy*>(display_); }

    // A new object made by a request on `parent`; null where it failed.
    // The request's arguments follow its new_id, which is passed as null.
    template <class... Arguments>
    wl_proxy* make(wl_proxy* parent, std::uint32_t opcode, const wl_interface* interface,
                   std::optional<std::uint32_t> destructor, Arguments... arguments) {
        wl_proxy* proxy =
            client_.marshalFlags(parent, opcode, interface, client_.version(parent), 0, nullptr, arguments...);
        if (proxy != nullptr) {
            made_.push_back({proxy, destructor});
        }
        return proxy;
    }

    // A global, at version 1: all the probe needs, and no events it does not know.
    wl_proxy* bind(wl_proxy* registry, std::uint32_t name, const wl_interface* interface,
                   std::optional<std::uint32_t> destructor) {
        constexpr std::uint32_t kVersion = 1;
        wl_proxy* proxy = client_.marshalFlags(registry, WL_REGISTRY_BIND, interface, kVersion, 0, name,
                                               interface->name, kVersion, nullptr);
        if (proxy != nullptr) {
            made_.push_back({proxy, destructor});
        }
        return proxy;
    }

    template <class Listener>
    bool listen(wl_proxy* proxy, const Listener& listener, void* data) {
        return proxy != nullptr && client_.addListener(proxy, listenerEntries(listener), data) == 0;
    }

    // Reads and dispatches the compositor's events until `done` holds; false
    // at the deadline or on a broken connection.
    template <class Done>
    bool dispatchUntil(Clock::time_point deadline, Done done) {
        while (client_.dispatchPending(display_) >= 0) {
            if (done()) {
                return true;
            }
            if (client_.prepareRead(display_) != 0) {
                continue;
            }
            // A failed flush shows as a failed read.
            client_.flush(display_);
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd socket{client_.fd(display_), POLLIN, 0};
            if (left <= 0 || poll(&socket, 1, static_cast<int>(left)) <= 0) {
                client_.cancelRead(display_);
                return false;
            }
            if (client_.readEvents(display_) < 0) {
                return false;
            }
        }
        return false;
    }

private:
    struct Made {
        wl_proxy* proxy;
        std::optional<std::uint32_t> destructor;
    };

    const WaylandClientLibrary& client_;
    wl_display* display_;
    std::vector<Made> made_;
};

// The globals the probe binds, by name; 0 where not offered.
struct Globals {
    std::uint32_t compositor = 0;
    std::uint32_t wmBase = 0;
    std::uint32_t decorationManager = 0;
    bool listed = false;
};

void global(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    const std::string_view offered(interface);
    if (offered == "wl_compositor") {
        globals->compositor = name;
    } else if (offered == xdg_wm_base_interface.name) {
        globals->wmBase = name;
    } else if (offered == zxdg_decoration_manager_v1_interface.name) {
        globals->decorationManager = name;
    }
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

// The compositor answers a sync only after every global it listed before.
void synced(void* data, wl_callback*, std::uint32_t) {
    static_cast<Globals*>(data)->listed = true;
}

constexpr wl_registry_listener kRegistryListener{&global, &globalRemoved};
constexpr wl_callback_listener kSyncListener{&synced};

struct Answer {
    const WaylandClientLibrary* client = nullptr;
    std::optional<std::uint32_t> mode;
    // The configure sequence ended: a mode not sent by then is not coming.
    bool configured = false;
};

// A compositor may ping while it makes up its mind, and takes a client that
// does not answer for dead.
void pinged(void* data, xdg_wm_base* wmBase, std::uint32_t serial) {
    const WaylandClientLibrary& client = *static_cast<Answer*>(data)->client;
    auto* proxy = reinterpret_cast<wl_proxy*>(wmBase);
    client.marshalFlags(proxy, XDG_WM_BASE_PONG, nullptr, client.version(proxy), 0, serial);
}

void surfaceConfigured(void* data, xdg_surface*, std::uint32_t) {
    static_cast<Answer*>(data)->configured = true;
}

void decorationConfigured(void* data, zxdg_toplevel_decoration_v1*, std::uint32_t mode) {
    static_cast<Answer*>(data)->mode = mode;
}

constexpr xdg_wm_base_listener kWmBaseListener{&pinged};
constexpr xdg_surface_listener kSurfaceListener{&surfaceConfigured};
constexpr zxdg_toplevel_decoration_v1_listener kDecorationListener{&decorationConfigured};

TitleBarDrawer drawerFor(const std::optional<std::uint32_t>& mode) {
    if (mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE) {
        return TitleBarDrawer::Compositor;
    }
    if (mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE) {
        return TitleBarDrawer::Vorl;
    }
    return TitleBarDrawer::Qt;
}

// Asks, on an unmapped toplevel, what Qt's window will ask: committed without
// a buffer, it is configured but never shown.
TitleBarDrawer askAsTheWindowWill(Connection& connection, const WaylandClientLibrary& client, wl_proxy* registry,
                                  const Globals& globals, const ToplevelFacts& window, Clock::time_point deadline) {
    Answer answer{&client, std::nullopt, false};
    wl_proxy* compositor = connection.bind(registry, globals.compositor, client.compositorInterface, std::nullopt);
    wl_proxy* wmBase = connection.bind(registry, globals.wmBase, &xdg_wm_base_interface, XDG_WM_BASE_DESTROY);
    wl_proxy* manager = connection.bind(registry, globals.decorationManager, &zxdg_decoration_manager_v1_interface,
                                        ZXDG_DECORATION_MANAGER_V1_DESTROY);
    if (compositor == nullptr || manager == nullptr || !connection.listen(wmBase, kWmBaseListener, &answer)) {
        return TitleBarDrawer::Qt;
    }
    wl_proxy* surface =
        connection.make(compositor, WL_COMPOSITOR_CREATE_SURFACE, client.surfaceInterface, WL_SURFACE_DESTROY);
    wl_proxy* xdgSurface = surface == nullptr ? nullptr
                                              : connection.make(wmBase, XDG_WM_BASE_GET_XDG_SURFACE,
                                                                &xdg_surface_interface, XDG_SURFACE_DESTROY, surface);
    if (!connection.listen(xdgSurface, kSurfaceListener, &answer)) {
        return TitleBarDrawer::Qt;
    }
    wl_proxy* toplevel =
        connection.make(xdgSurface, XDG_SURFACE_GET_TOPLEVEL, &xdg_toplevel_interface, XDG_TOPLEVEL_DESTROY);
    wl_proxy* decoration =
        toplevel == nullptr
            ? nullptr
            : connection.make(manager, ZXDG_DECORATION_MANAGER_V1_GET_TOPLEVEL_DECORATION,
                              &zxdg_toplevel_decoration_v1_interface, ZXDG_TOPLEVEL_DECORATION_V1_DESTROY, toplevel);
    if (!connection.listen(decoration, kDecorationListener, &answer)) {
        return TitleBarDrawer::Qt;
    }
    // In Qt's order: the mode left to the compositor, then the app id and the size.
    client.marshalFlags(decoration, ZXDG_TOPLEVEL_DECORATION_V1_UNSET_MODE, nullptr, client.version(decoration), 0);
    client.marshalFlags(toplevel, XDG_TOPLEVEL_SET_APP_ID, nullptr, client.version(toplevel), 0, window.appId.c_str());
    client.marshalFlags(toplevel, XDG_TOPLEVEL_SET_MIN_SIZE, nullptr, client.version(toplevel), 0, window.width,
                        window.height);
    client.marshalFlags(toplevel, XDG_TOPLEVEL_SET_MAX_SIZE, nullptr, client.version(toplevel), 0, window.width,
                        window.height);
    client.marshalFlags(surface, WL_SURFACE_COMMIT, nullptr, client.version(surface), 0);
    // The decoration's configure comes before the xdg_surface's that ends the sequence.
    connection.dispatchUntil(deadline, [&answer] { return answer.mode || answer.configured; });
    return drawerFor(answer.mode);
}

}  // namespace

TitleBarDrawer askWhoDrawsTitleBar(const std::string& socketPath, std::chrono::milliseconds patience,
                                   const ToplevelFacts& window) {
    const Clock::time_point deadline = Clock::now() + patience;
    const WaylandClientLibrary* client = waylandClientLibrary();
    const int fd = client != nullptr ? connectAtOnce(socketPath) : -1;
    if (fd < 0) {
        return TitleBarDrawer::Qt;
    }
    // Owns the socket from here on, and closes it also where it fails.
    wl_display* display = client->connectToFd(fd);
    if (display == nullptr) {
        return TitleBarDrawer::Qt;
    }
    Connection connection(*client, display);
    Globals globals;
    wl_proxy* registry =
        connection.make(connection.displayProxy(), WL_DISPLAY_GET_REGISTRY, client->registryInterface, std::nullopt);
    wl_proxy* sync =
        connection.make(connection.displayProxy(), WL_DISPLAY_SYNC, client->callbackInterface, std::nullopt);
    if (!connection.listen(registry, kRegistryListener, &globals) ||
        !connection.listen(sync, kSyncListener, &globals) ||
        !connection.dispatchUntil(deadline, [&globals] { return globals.listed; })) {
        return TitleBarDrawer::Qt;
    }
    // Without xdg-shell Qt's own start decides.
    if (globals.compositor == 0 || globals.wmBase == 0) {
        return TitleBarDrawer::Qt;
    }
    if (globals.decorationManager == 0) {
        return TitleBarDrawer::Vorl;
    }
    return askAsTheWindowWill(connection, *client, registry, globals, window, deadline);
}

void chooseTitleBarDrawer(const ToplevelFacts& window) {
    // The user's own setting, whichever it is, stands; a socket handed over
    // can be used only once, and it is Qt's.
    if (std::getenv(kDisableQtDecorations) != nullptr || !qtUsesXdgShell() ||
        std::getenv("WAYLAND_SOCKET") != nullptr) {
        chosenDrawer = TitleBarDrawer::Qt;
        return;
    }
    const std::optional<std::string> socketPath = waylandSocketPath();
    chosenDrawer = socketPath ? askWhoDrawsTitleBar(*socketPath, kCompositorPatience, window) : TitleBarDrawer::Qt;
    // From Qt 6.8 on, Qt asks nothing of EGL to learn whether it may draw a
    // title bar, and draws one in software: where the compositor draws the
    // title bar, Qt stays free to draw one should the compositor hand it over
    // later (sway's border csd).
    const bool qtDecoratesWithoutEgl = QLibraryInfo::version() >= QVersionNumber(6, 8);
    if (chosenDrawer == TitleBarDrawer::Vorl ||
        (chosenDrawer == TitleBarDrawer::Compositor && !qtDecoratesWithoutEgl)) {
        setenv(kDisableQtDecorations, "1", 0);
    }
}

TitleBarDrawer titleBarDrawer() {
    return chosenDrawer;
}

}  // namespace vorl::ui
