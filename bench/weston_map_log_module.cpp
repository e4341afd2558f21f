// A weston module for the Wayland start-up bench. weston tells no one when a
// window appears, so this module does: at each toplevel's first commit with
// content (a Wayland window appears with its first buffer), it appends
// "PID SECONDS" to the file VORL_BENCH_MAP_LOG names, the time on the
// monotonic clock, which the bench reads on the same clock.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "weston_desktop.h"

namespace {

struct Watch {
    wl_listener commit;
    wl_listener destroy;
};

std::FILE* mapLog = nullptr;

void forget(Watch* watch) {
    wl_list_remove(&watch->commit.link);
    wl_list_remove(&watch->destroy.link);
    delete watch;
}

void committed(wl_listener* listener, void* data) {
    auto* surface = static_cast<weston_surface*>(data);
    if (surface->width <= 0 || !weston_surface_is_desktop_surface(surface)) {
        return;
    }
    pid_t pid = 0;
    wl_client_get_credentials(wl_resource_get_client(surface->resource), &pid, nullptr, nullptr);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(mapLog, "%d %lld.%09ld\n", static_cast<int>(pid), static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(mapLog);
    Watch* watch = wl_container_of(listener, watch, commit);
    forget(watch);
}

void destroyed(wl_listener* listener, void* /*data*/) {
    Watch* watch = wl_container_of(listener, watch, destroy);
    forget(watch);
}

wl_listener surfaceCreated;

void watchSurface(wl_listener* /*listener*/, void* data) {
    auto* surface = static_cast<weston_surface*>(data);
    auto* watch = new Watch{};
    watch->commit.notify = committed;
    watch->destroy.notify = destroyed;
    wl_signal_add(&surface->commit_signal, &watch->commit);
    wl_signal_add(&surface->destroy_signal, &watch->destroy);
}

}  // namespace

// The entry point weston looks up in a module named by --modules.
extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
    const char* path = std::getenv("VORL_BENCH_MAP_LOG");
    mapLog = path != nullptr ? std::fopen(path, "ae") : nullptr;
    if (mapLog == nullptr) {
        return -1;
    }
    surfaceCreated.notify = watchSurface;
    wl_signal_add(&compositor->create_surface_signal, &surfaceCreated);
    return 0;
}
