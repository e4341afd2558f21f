// A weston plugin for the tests. A headless weston has no seat: no keyboard,
// no pointer, so nobody can close a window the way a user does. With this
// plugin loaded, closeWindowsSignal() sent to weston asks every toplevel to
// close, through the same xdg_toplevel.close event a desktop's close command
// sends.
#include "close_windows_signal.h"
#include "weston_desktop.h"

namespace {

int closeEveryWindow(int /*signal*/, void* data) {
    auto* compositor = static_cast<weston_compositor*>(data);
    weston_view* view = nullptr;
    wl_list_for_each(view, &compositor->view_list, link) {
        if (weston_surface_is_desktop_surface(view->surface)) {
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
        }
    }
    return 0;
}

}  // namespace

// The entry point weston looks up in a module named by --modules.
extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
    wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    const int signal = vorl::test::closeWindowsSignal();
    return wl_event_loop_add_signal(loop, signal, closeEveryWindow, compositor) != nullptr ? 0 : -1;
}
