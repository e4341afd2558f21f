#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "window_image.h"

// The test's own connection to the X server: it reads what the program told
// the server about its window, reads the clipboard, counts bells, and does the
// few things a window manager would otherwise do.
class XClient {
public:
    // Connects to the named display, or to $DISPLAY.
    explicit XClient(const char* displayName = nullptr);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    Display* display() const { return display_; }
    Atom atom(const char* name) const;

    // A viewable top-level window with this WM_NAME, once there is one.
    std::optional<Window> waitForWindow(const std::string& name, std::chrono::milliseconds timeout);

    std::optional<std::string> textProperty(Window window, const char* name) const;
    std::optional<std::vector<long>> longsProperty(Window window, const char* name) const;

    // Position of the window's top-left pixel on the screen, and its size.
    XRectangle geometry(Window window) const;
    WindowImage grab(Window window) const;

    // A window manager gives a newly mapped window the keyboard; without one
    // the test has to.
    void giveFocus(Window window);
    // What a window manager sends when the user closes the window.
    void askToClose(Window window);

    // Forget the clipboard's owner, so that the next owner is known to hold
    // the text of the next copy and not of an earlier one.
    void clearClipboard();
    std::optional<std::string> readClipboard(std::chrono::milliseconds timeout);

    // Bells rung on the server since the last call.
    int takeBells();

private:
    void handlePendingEvents();
    template <class Item>
    std::optional<std::vector<Item>> property(Window window, const char* name, int format) const;

    Display* display_ = nullptr;
    Window requestor_ = 0;  // receives the clipboard's text
    int xkbEventBase_ = 0;
    int bells_ = 0;
    std::optional<Atom> selectionProperty_;
    bool selectionArrived_ = false;
};
