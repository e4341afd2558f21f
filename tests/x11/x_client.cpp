/*
 * Keeps one X connection through which a test watches another program's window and stands in for a
 * window manager. Questions about windows get their answer directly from the server's reply, while
 * bells and clipboard answers arrive as events: handlePendingEvents drains the queue and leaves
 * the results in members for takeBells and readClipboard to pick up. Waiting is done by polling
 * against a deadline. Focus changes, close requests and clipboard clearing end in XSync, so the
 * server has handled them on return.
 */
#include "x_client.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <bit>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};
constexpr const char* kSelectionTarget = "VORL_TEST_CLIPBOARD";

// Windows can vanish between finding and asking about them; Xlib's default
// handler would end the whole test for that.
int keepGoing(Display*, XErrorEvent*) {
    return 0;
}

// Tries done before looking at the clock, so even a zero or negative timeout gets one try. With 12
// ms, tries fall near 0, 5, 10 and 15 ms, and the last one ends the wait.
template <class Done>
bool pollUntil(std::chrono::milliseconds timeout, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// Shifts the masked bits down by the number of zeros below the mask: pixel 0x123456 with mask
// 0xff00 gives 0x3400, then 0x34.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    return static_cast<std::uint32_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

XClient::XClient(const char* displayName) {
    // Xlib keeps one error handler for the whole process, so this also covers other connections.
    XSetErrorHandler(keepGoing);
    display_ = XOpenDisplay(displayName);
    if (display_ == nullptr) {
        throw std::runtime_error("cannot connect to the X server");
    }
    int opcode = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display_, &opcode, &xkbEventBase_, &errorBase, &major, &minor)) {
        throw std::runtime_error("the X server has no XKB");
    }
    XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    requestor_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // Waits until the server has taken the bell selection, so bells rung after construction are
    // reported here.
    XSync(display_, False);
}

XClient::~XClient() {
    // Closing the connection also destroys the requestor window on the server.
    XCloseDisplay(display_);
}

// False creates a name the server does not know yet, instead of returning None.
Atom XClient::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

// Looks only at direct children of the root, and asks for the whole list again on each try because
// the window may not exist or be mapped yet.
std::optional<Window> XClient::waitForWindow(const std::string& name, std::chrono::milliseconds timeout) {
    std::optional<Window> found;
    pollUntil(timeout, [&] {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
            return false;
        }
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display_, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
                textProperty(children[i], "WM_NAME") == name) {
                found = children[i];
            }
        }
        XFree(children);
        return found.has_value();
    });
    return found;
}

// A window property's items as Xlib returns them; empty when absent or of
// another item size.
template <class Item>
std::optional<std::vector<Item>> XClient::property(Window window, const char* name, int format) const {
    Atom type = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4 MiB is read. Any type is accepted; the caller's
    // format alone decides whether the data fits.
    if (XGetWindowProperty(display_, window, atom(name), 0, 1 << 20, False, AnyPropertyType, &type, &actualFormat,
                           &count, &after, &data) != Success ||
        type == None) {
        return std::nullopt;
    }
    std::optional<std::vector<Item>> items;
    // A property that exists with no items yields an empty vector, which differs from no value at
    // all.
    if (actualFormat == format) {
        const auto* first = reinterpret_cast<const Item*>(data);
        items.emplace(first, first + count);
    }
    XFree(data);
    return items;
}

std::optional<std::string> XClient::textProperty(Window window, const char* name) const {
    const auto bytes = property<char>(window, name, 8);
    return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end()) : std::nullopt;
}

std::optional<std::vector<long>> XClient::longsProperty(Window window, const char* name) const {
    // Xlib hands format-32 data out as longs, whatever their size.
    return property<long>(window, name, 32);
}

XRectangle XClient::geometry(Window window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    // The window's own attributes give its position relative to its parent, so its origin is
    // translated to root coordinates instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(attributes.width),
            static_cast<unsigned short>(attributes.height)};
}

WindowImage XClient::grab(Window window) const {
    const XRectangle area = geometry(window);
    WindowImage image;
    XImage* ximage = XGetImage(display_, window, 0, 0, area.width, area.height, AllPlanes, ZPixmap);
    if (ximage == nullptr) {
        // Still 0 by 0, so lightness() answers 255 for every position.
        return image;
    }
    image.width = area.width;
    image.height = area.height;
    image.pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    // Row by row from the top, the order in which WindowImage::lightness computes its index.
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(ximage, x, y);
            image.pixels.push_back(channel(pixel, ximage->red_mask) << 16 | channel(pixel, ximage->green_mask) << 8 |
                                   channel(pixel, ximage->blue_mask));
        }
    }
    XDestroyImage(ximage);
    return image;
}

void XClient::giveFocus(Window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void XClient::askToClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

void XClient::clearClipboard() {
    XSetSelectionOwner(display_, atom("CLIPBOARD"), None, CurrentTime);
    // Without the wait, a copy made by the program right afterwards could reach the server first
    // and lose its ownership to this request.
    XSync(display_, False);
}

std::optional<std::string> XClient::readClipboard(std::chrono::milliseconds timeout) {
    const Atom clipboard = atom("CLIPBOARD");
    // One deadline spans both waits: if finding an owner takes 300 of 1000 ms, 700 remain for the
    // answer.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    };
    if (!pollUntil(left(), [&] { return XGetSelectionOwner(display_, clipboard) != None; })) {
        return std::nullopt;
    }
    // Must be reset before asking, or the answer to an earlier read would end the wait at once.
    selectionArrived_ = false;
    XConvertSelection(display_, clipboard, atom("UTF8_STRING"), atom(kSelectionTarget), requestor_, CurrentTime);
    XFlush(display_);
    if (!pollUntil(left(), [&] {
            handlePendingEvents();
            return selectionArrived_;
        })) {
        return std::nullopt;
    }
    // A refusal arrives as a SelectionNotify whose property is None, so arrival alone does not
    // mean there is text.
    if (selectionProperty_ != atom(kSelectionTarget)) {
        return std::nullopt;  // the owner refused
    }
    std::optional<std::string> text = textProperty(requestor_, kSelectionTarget);
    // Removed once read, so that text from this read cannot be taken for that of a later one.
    XDeleteProperty(display_, requestor_, atom(kSelectionTarget));
    return text;
}

// The round trip brings in the events the server sent before its reply, and the count restarts at
// zero. Bells drained while readClipboard was waiting are included.
int XClient::takeBells() {
    XSync(display_, False);
    handlePendingEvents();
    return std::exchange(bells_, 0);
}

void XClient::handlePendingEvents() {
    while (XPending(display_) > 0) {
        XEvent event{};
        XNextEvent(display_, &event);
        // XKB events share one event type, so the bell is told apart by its subtype.
        if (event.type == xkbEventBase_ && reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbBellNotify) {
            ++bells_;
        } else if (event.type == SelectionNotify && event.xselection.requestor == requestor_) {
            selectionArrived_ = true;
            selectionProperty_ = event.xselection.property;
        }
    }
}
