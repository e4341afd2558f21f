// Brings up EGL on the Wayland display in WAYLAND_DISPLAY, as an EGL client
// such as Qt's EGL buffer integration does, says "ready" and waits for its
// input to end. What it maps meanwhile is the graphics stack that a Wayland
// client loads with EGL on this machine, for the tests that look for it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <wayland-client.h>

#include <cstdio>

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    EGLDisplay egl = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, display, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (egl == EGL_NO_DISPLAY || eglInitialize(egl, &major, &minor) != EGL_TRUE) {
        std::fprintf(stderr, "EGL did not start on the Wayland display\n");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    eglTerminate(egl);
    wl_display_disconnect(display);
    return 0;
}
