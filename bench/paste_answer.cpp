// Pastes into the focused window with Ctrl+V (through xdotool, as a user's key) and
// measures how long until the window answers a _NET_WM_PING sent right after
// the key: the ping is only read once every event before it, the paste
// included, has been handled. Prints the time in milliseconds.
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTimeoutMillis = 120'000;

bool pressCtrlV() {
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("xdotool", "xdotool", "key", "ctrl+v", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, as to a window manager; Qt sends it
    // to those that hear of the root's own structure changes.
    XSelectInput(display, root, StructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    if (!pressCtrlV()) {
        std::fprintf(stderr, "xdotool failed\n");
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    for (;;) {
        while (XPending(display) > 0) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                static_cast<Atom>(answer.xclient.data.l[0]) == ping &&
                static_cast<Window>(answer.xclient.data.l[2]) == window) {
                const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
                std::printf("%.1f\n", elapsed.count());
                XCloseDisplay(display);
                return 0;
            }
        }
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        if (poll(&ready, 1, kTimeoutMillis) <= 0) {
            std::fprintf(stderr, "no answer to the ping\n");
            return 1;
        }
    }
}
