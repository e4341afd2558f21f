#include "compositor_title_bars.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client-protocol.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "wayland_client_library.h"

namespace vorl::ui {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kDisableQtTitleBars[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
// A compositor lists its globals at once; one that takes longer is left to
// Qt, which then draws its title bar as before.
constexpr std::chrono::milliseconds kPatience(500);

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Where libwayland-client connects: WAYLAND_DISPLAY, a path or a name in the
// runtime folder, "wayland-0" when unset. Nothing for a socket handed over
// in WAYLAND_SOCKET, or where the runtime folder is not named.
std::optional<std::string> waylandSocketPath() {
    if (std::getenv("WAYLAND_SOCKET") != nullptr) {
        return std::nullopt;
    }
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

// Qt asks for the compositor's title bars only on xdg-shell, its default.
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

struct Globals {
    bool decorationManager = false;
    bool listed = false;
};

void global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        static_cast<Globals*>(data)->decorationManager = true;
    }
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

// The compositor answers a sync only after every global it listed before.
void synced(void* data, wl_callback*, std::uint32_t) {
    static_cast<Globals*>(data)->listed = true;
}

constexpr wl_registry_listener kRegistryListener{&global, &globalRemoved};
constexpr wl_callback_listener kSyncListener{&synced};

// Reads and dispatches the compositor's events until the globals are listed;
// false at the deadline or on a broken connection.
bool awaitGlobals(const WaylandClientLibrary& client, wl_display* display, const Globals& globals,
                  Clock::time_point deadline) {
    while (client.dispatchPending(display) >= 0) {
        if (globals.listed) {
            return true;
        }
        if (client.prepareRead(display) != 0) {
            continue;
        }
        // A failed flush shows as a failed read.
        client.flush(display);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd socket{client.fd(display), POLLIN, 0};
        if (left <= 0 || poll(&socket, 1, static_cast<int>(left)) <= 0) {
            client.cancelRead(display);
            return false;
        }
        if (client.readEvents(display) < 0) {
            return false;
        }
    }
    return false;
}

}  // namespace

std::optional<bool> compositorOffersTitleBars(const std::string& socketPath, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    const WaylandClientLibrary* client = waylandClientLibrary();
    const int fd = client != nullptr ? connectAtOnce(socketPath) : -1;
    if (fd < 0) {
        return std::nullopt;
    }
    // Owns the socket from here on, and closes it also where it fails.
    wl_display* display = client->connectToFd(fd);
    if (display == nullptr) {
        return std::nullopt;
    }
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    const std::uint32_t version = client->version(displayProxy);
    wl_proxy* registry =
        client->marshalFlags(displayProxy, WL_DISPLAY_GET_REGISTRY, client->registryInterface, version, 0, nullptr);
    wl_proxy* sync =
        client->marshalFlags(displayProxy, WL_DISPLAY_SYNC, client->callbackInterface, version, 0, nullptr);
    Globals globals;
    std::optional<bool> offered;
    if (registry != nullptr && sync != nullptr &&
        client->addListener(registry,
                            reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&kRegistryListener)),
                            &globals) == 0 &&
        client->addListener(sync, reinterpret_cast<void (**)()>(const_cast<wl_callback_listener*>(&kSyncListener)),
                            &globals) == 0 &&
        awaitGlobals(*client, display, globals, deadline)) {
        offered = globals.decorationManager;
    }
    for (wl_proxy* proxy : {sync, registry}) {
        if (proxy != nullptr) {
            client->destroy(proxy);
        }
    }
    client->disconnect(display);
    return offered;
}

namespace {

TitleBarDrawer chosenDrawer = TitleBarDrawer::Qt;

}  // namespace

void chooseTitleBarDrawer() {
    // The user's own setting, whichever it is, stands.
    if (std::getenv(kDisableQtTitleBars) != nullptr || !qtUsesXdgShell()) {
        return;
    }
    const std::optional<std::string> socketPath = waylandSocketPath();
    const std::optional<bool> offered = socketPath ? compositorOffersTitleBars(*socketPath, kPatience) : std::nullopt;
    if (!offered) {
        return;
    }
    chosenDrawer = *offered ? TitleBarDrawer::Compositor : TitleBarDrawer::Vorl;
    setenv(kDisableQtTitleBars, "1", 0);
}

TitleBarDrawer titleBarDrawer() {
    return chosenDrawer;
}

}  // namespace vorl::ui
