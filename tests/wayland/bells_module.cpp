// A weston plugin for the tests: the compositor bells that weston lacks.
// It offers the bells that VORL_TEST_BELLS names (xdg_system_bell_v1,
// gtk_shell1, separated by commas) and writes each ring, as it is received,
// on a line of the file VORL_TEST_BELL_LOG: the interface and the id of the
// object that rang it. Requests of one client arrive in the order sent, so a
// test may ring a bell of its own after an action to learn that everything
// the action sent has arrived.
#include <libweston/libweston.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gtk-server-protocol.h"
#include "xdg-system-bell-v1-server-protocol.h"

namespace {

std::string ringLog;

void logRing(const char* interface, wl_resource* bell) {
    if (FILE* log = std::fopen(ringLog.c_str(), "a")) {
        std::fprintf(log, "%s %u\n", interface, wl_resource_get_id(bell));
        std::fclose(log);
    }
}

void destroyResource(wl_client* /*client*/, wl_resource* resource) {
    wl_resource_destroy(resource);
}

void ringXdgSystemBell(wl_client* /*client*/, wl_resource* bell, wl_resource* /*surface*/) {
    logRing("xdg_system_bell_v1", bell);
}

const struct xdg_system_bell_v1_interface kXdgSystemBell = {destroyResource, ringXdgSystemBell};

void bindXdgSystemBell(wl_client* client, void* /*data*/, uint32_t version, uint32_t id) {
    wl_resource* bell = wl_resource_create(client, &xdg_system_bell_v1_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(bell, &kXdgSystemBell, nullptr, nullptr);
}

// The window requests of gtk_surface1 change nothing here. The shell is
// offered at version 2: the requests of later versions never come.
const struct gtk_surface1_interface kGtkSurface = {
    [](wl_client*, wl_resource*, const char*, const char*, const char*, const char*, const char*, const char*) {},
    [](wl_client*, wl_resource*) {},
    [](wl_client*, wl_resource*) {},
    [](wl_client*, wl_resource*, uint32_t) {},
    nullptr,
    nullptr,
    nullptr};

void getGtkSurface(wl_client* client, wl_resource* shell, uint32_t id, wl_resource* /*surface*/) {
    wl_resource* surface = wl_resource_create(client, &gtk_surface1_interface, wl_resource_get_version(shell), id);
    wl_resource_set_implementation(surface, &kGtkSurface, nullptr, nullptr);
}

void setStartupId(wl_client* /*client*/, wl_resource* /*shell*/, const char* /*startupId*/) {}

void ringGtkShellBell(wl_client* /*client*/, wl_resource* shell, wl_resource* /*surface*/) {
    logRing("gtk_shell1", shell);
}

const struct gtk_shell1_interface kGtkShell = {getGtkSurface, setStartupId, ringGtkShellBell, nullptr};

void bindGtkShell(wl_client* client, void* /*data*/, uint32_t version, uint32_t id) {
    wl_resource* shell = wl_resource_create(client, &gtk_shell1_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(shell, &kGtkShell, nullptr, nullptr);
    gtk_shell1_send_capabilities(shell, 0);
}

bool offers(std::string_view offered, std::string_view interface) {
    while (!offered.empty()) {
        const std::string_view name = offered.substr(0, offered.find(','));
        if (name == interface) {
            return true;
        }
        offered.remove_prefix(std::min(offered.size(), name.size() + 1));
    }
    return false;
}

}  // namespace

// The entry point weston looks up in a module named by --modules.
extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
    const char* offered = std::getenv("VORL_TEST_BELLS");
    const char* log = std::getenv("VORL_TEST_BELL_LOG");
    if (offered == nullptr || log == nullptr) {
        return 0;
    }
    ringLog = log;
    wl_display* display = compositor->wl_display;
    if (offers(offered, "xdg_system_bell_v1") &&
        wl_global_create(display, &xdg_system_bell_v1_interface, 1, nullptr, bindXdgSystemBell) == nullptr) {
        return -1;
    }
    if (offers(offered, "gtk_shell1") &&
        wl_global_create(display, &gtk_shell1_interface, 2, nullptr, bindGtkShell) == nullptr) {
        return -1;
    }
    return 0;
}
