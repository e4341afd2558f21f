// A weston plugin for the tests. A headless weston has no seat; with this
// plugin it gets one with a pointer (and an idle keyboard), which the test drives by writing lines
// to the named pipe VORL_TEST_POINTER names: "move X Y" (output pixels),
// "press" and "release" (the left button). It goes through weston's own
// input path, so its shell moves windows and hands out focus as it does for
// a mouse. "report" writes the pointer's state to the file named by
// VORL_TEST_POINTER with ".state" added (pointerStateText).
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "weston_input.h"

namespace {

struct TestPointer {
    weston_seat seat{};
    std::string pending;
    std::string statePath;
    int fd = -1;
};

// "focus PID": the process whose window has the pointer, 0 for none. weston
// 14 hands the pointer to the window under it only in a later repaint, and
// never while a button is held, so a press sent before then reaches no
// window. "grab held": something (a window move) holds the pointer in place
// of its focus.
std::string pointerStateText(weston_seat* seat) {
    weston_pointer* pointer = weston_seat_get_pointer(seat);
    pid_t owner = 0;
    if (pointer->focus != nullptr && pointer->focus->surface->resource != nullptr) {
        wl_client_get_credentials(wl_resource_get_client(pointer->focus->surface->resource), &owner, nullptr, nullptr);
    }
    const bool grabbed = pointer->grab != &pointer->default_grab;
    return "focus " + std::to_string(owner) + "\ngrab " + (grabbed ? "held" : "none") + "\n";
}

// Whole or not at all: the test reads it as soon as it appears.
void report(TestPointer& pointer) {
    const std::string partial = pointer.statePath + ".partial";
    FILE* file = std::fopen(partial.c_str(), "w");
    if (file == nullptr) {
        return;
    }
    const std::string text = pointerStateText(&pointer.seat);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) == 0 && written) {
        std::rename(partial.c_str(), pointer.statePath.c_str());
    }
}

void perform(TestPointer& pointer, const std::string& line) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    double x = 0;
    double y = 0;
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
        vorl::test::movePointerTo(&pointer.seat, &now, x, y);
    } else if (line == "press" || line == "release") {
        notify_button(&pointer.seat, &now, BTN_LEFT,
                      line == "press" ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (line == "report") {
        report(pointer);
        return;
    } else {
        return;
    }
    notify_pointer_frame(&pointer.seat);
}

int readCommands(int fd, uint32_t /*mask*/, void* data) {
    auto& pointer = *static_cast<TestPointer*>(data);
    char buffer[256];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0) {
        pointer.pending.append(buffer, static_cast<std::size_t>(count));
    }
    for (std::size_t end = pointer.pending.find('\n'); end != std::string::npos; end = pointer.pending.find('\n')) {
        perform(pointer, pointer.pending.substr(0, end));
        pointer.pending.erase(0, end + 1);
    }
    return 0;
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
    const char* path = std::getenv("VORL_TEST_POINTER");
    if (path == nullptr || (mkfifo(path, 0600) != 0)) {
        return -1;
    }
    auto* pointer = new TestPointer;
    pointer->statePath = std::string(path) + ".state";
    // Read and write: the pipe never reads as ended between two writers.
    pointer->fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pointer->fd < 0) {
        return -1;
    }
    weston_seat_init(&pointer->seat, compositor, "vorl-test");
    weston_seat_init_pointer(&pointer->seat);
    // Never pressed: weston's shell hands a clicked window the focus, and
    // with it the active state, only on a seat with a keyboard.
    weston_seat_init_keyboard(&pointer->seat, nullptr);
    wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_fd(loop, pointer->fd, WL_EVENT_READABLE, readCommands, pointer) != nullptr ? 0 : -1;
}
