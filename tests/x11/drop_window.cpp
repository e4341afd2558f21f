/*
 * Plays the target's side of an XDND drag on its own Xlib connection. Once the window is mapped,
 * events are read only in serveUntil(), which each public wait calls with its own end condition,
 * so a drag source gets no answer between waits. XdndPosition is answered with XdndStatus;
 * XdndDrop makes the window ask for the text, and the SelectionNotify that follows leads to
 * finishDrop(), which stores the text and sends XdndFinished.
 */
#include "drop_window.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};
constexpr long kXdndVersion = 5;
constexpr const char* kDropProperty = "VORL_TEST_DROP";

}  // namespace

DropWindow::DropWindow(int x, int y, int width, int height) {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) {
        throw std::runtime_error("cannot connect to the X server");
    }
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, 0, WhitePixel(display_, DefaultScreen(display_)));
    // Selected before mapping, or the MapNotify awaited below could be missed. The XDND messages
    // and SelectionNotify need no mask.
    XSelectInput(display_, window_, ButtonPressMask | StructureNotifyMask);
    // Xlib takes format 32 data as an array of long, even where long has 64 bits, so a 32-bit
    // integer would not do here.
    const long version = kXdndVersion;
    XChangeProperty(display_, window_, atom("XdndAware"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&version), 1);
    XMapWindow(display_, window_);
    XEvent event{};
    do {
        XWindowEvent(display_, window_, StructureNotifyMask, &event);
    } while (event.type != MapNotify);
}

DropWindow::~DropWindow() {
    XCloseDisplay(display_);
}

Atom DropWindow::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

// positions_ is never reset, so a position answered in an earlier wait makes this return true at
// once.
bool DropWindow::waitForDragOver(std::chrono::milliseconds timeout) {
    return serveUntil(timeout, [this] { return positions_ > 0; });
}

std::optional<std::string> DropWindow::waitForDrop(std::chrono::milliseconds timeout) {
    serveUntil(timeout, [this] { return dropped_.has_value(); });
    return dropped_;
}

bool DropWindow::waitForPress(std::chrono::milliseconds timeout) {
    // Presses handled by earlier waits do not count, but one still queued at the call does.
    const int before = presses_;
    return serveUntil(timeout, [this, before] { return presses_ > before; });
}

void DropWindow::serveFor(std::chrono::milliseconds time) {
    serveUntil(time, [] { return false; });
}

template <class Done>
bool DropWindow::serveUntil(std::chrono::milliseconds timeout, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The queue is emptied before done() is asked, and the clock comes last, so even a zero
        // timeout handles what has already arrived. XPending also flushes requests still buffered.
        while (XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
            handle(event);
        }
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

void DropWindow::handle(const XEvent& event) {
    if (event.type == ButtonPress) {
        ++presses_;
    } else if (event.type == SelectionNotify) {
        finishDrop();
    } else if (event.type == ClientMessage) {
        const XClientMessageEvent& message = event.xclient;
        if (message.message_type == atom("XdndPosition")) {
            answerPosition(message);
        } else if (message.message_type == atom("XdndDrop")) {
            fetchDrop(message);
        }
    }
}

// Accepts the action the source proposes, anywhere in the window, and asks
// for a position with every move.
void DropWindow::answerPosition(const XClientMessageEvent& message) {
    source_ = static_cast<Window>(message.data.l[0]);
    action_ = static_cast<Atom>(message.data.l[4]);
    ++positions_;
    constexpr long kAccepts = 1;
    // These land in l[1] to l[4]: the accept bit, an empty rectangle as two zeros, and the action.
    sendToSource(atom("XdndStatus"), {kAccepts, 0, 0, static_cast<long>(action_)});
}

void DropWindow::fetchDrop(const XClientMessageEvent& message) {
    source_ = static_cast<Window>(message.data.l[0]);
    const auto time = static_cast<Time>(message.data.l[2]);
    // This only asks for the text, as of the drop's own timestamp. The source writes it to the
    // property later, and SelectionNotify tells when to read it.
    XConvertSelection(display_, atom("XdndSelection"), atom("UTF8_STRING"), atom(kDropProperty), window_, time);
    XFlush(display_);
}

void DropWindow::finishDrop() {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so 1 << 20 reads up to 4 MiB. True deletes the property once
    // it is read to its end, so the next drop does not find old text.
    if (XGetWindowProperty(display_, window_, atom(kDropProperty), 0, 1 << 20, True, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        dropped_.emplace(reinterpret_cast<const char*>(data), count);
        XFree(data);
    } else {
        // An empty string rather than no value, so that waitForDrop() stops waiting.
        dropped_.emplace();
    }
    constexpr long kSucceeded = 1;
    sendToSource(atom("XdndFinished"), {kSucceeded, static_cast<long>(action_)});
}

// Every XDND message names its sender first; the rest follows in order.
void DropWindow::sendToSource(Atom type, std::initializer_list<long> rest) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = source_;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(window_);
    std::copy(rest.begin(), rest.end(), &event.xclient.data.l[1]);
    XSendEvent(display_, source_, False, NoEventMask, &event);
    XSync(display_, False);
}
