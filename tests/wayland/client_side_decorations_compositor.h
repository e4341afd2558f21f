#pragma once

#include <QString>
#include <thread>

struct wl_display;

// A compositor of the test's own that offers zxdg_decoration_manager_v1 and
// yet configures every toplevel that asks for server-side decorations with
// client side, as a compositor may (wayfire does by default). It has just the
// globals a client needs to ask: wl_compositor, xdg_wm_base and the
// decoration manager; toplevels are configured at their first commit and
// never shown. It runs in a thread of its own, listening at the path given.
class ClientSideDecorationsCompositor {
public:
    explicit ClientSideDecorationsCompositor(const QString& socketPath);
    ~ClientSideDecorationsCompositor();
    ClientSideDecorationsCompositor(const ClientSideDecorationsCompositor&) = delete;
    ClientSideDecorationsCompositor& operator=(const ClientSideDecorationsCompositor&) = delete;

    bool isListening() const { return listening_; }

private:
    wl_display* display_;
    bool listening_ = false;
    std::thread thread_;
};
