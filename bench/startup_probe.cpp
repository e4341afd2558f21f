/*
 * Starts a program on X11 and measures the time until its window maps and until that window shows
 * more than one colour, then its memory and processor time. Map events on the root window identify
 * the window by its title; damage events then say when its pixels are worth another look. Both
 * arrive through the same connection, so nextEvent reads them in turn against one deadline. Each
 * probe empties the event queue before and after, which lets the same display serve one start
 * after another.
 */
#include "startup_probe.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <thread>

#include "process_probe.h"

namespace {

using Clock = std::chrono::steady_clock;

// Covers the map and the first content together, counted from just before the spawn.
constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kMemorySettle = std::chrono::seconds(1);

double millisSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Waits for the next event, or returns false at the deadline.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    // Events Xlib has already read into its queue would not wake poll, so the queue is checked
    // first. The result of poll is not needed: after a timeout or an interruption the loop checks
    // queue and time again.
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

// The whole title must match, not a part of it. Xlib allocates the name, so it is freed here on a
// mismatch too.
bool hasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    const bool matches = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
    if (name != nullptr) {
        XFree(name);
    }
    return matches;
}

// A freshly mapped window is one flat colour (or not yet drawn at all) until
// the program paints its contents.
bool showsContent(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    // The top left pixel is the reference, and the scan stops at the first pixel that differs;
    // only a flat window is read to its end.
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < image->height && !varied; ++y) {
        for (int x = 0; x < image->width && !varied; ++x) {
            varied = XGetPixel(image, x, y) != first;
        }
    }
    XDestroyImage(image);
    return varied;
}

}  // namespace

std::optional<StartupSample> probeStartup(Display* display, const ProbedProgram& program,
                                          const std::string& smapsCopy) {
    const Window root = DefaultRootWindow(display);
    // Selected before the spawn, so that even a very quick map is reported. The sync discards
    // events left in the queue.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    int damageEvent = 0;
    int damageError = 0;
    int major = 1;
    int minor = 1;
    // The server refuses damage requests from a client that has not agreed a version.
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == 0 ||
        XDamageQueryVersion(display, &major, &minor) == 0) {
        return std::nullopt;
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = spawnQuietly(program.argv);
    if (pid < 0) {
        return std::nullopt;
    }
    const Clock::time_point deadline = start + kTimeout;
    StartupSample sample;
    bool complete = false;
    Window window = None;
    Clock::time_point mapped;
    XEvent event;
    // Windows with other titles are passed over, and the deadline ends the wait with no window
    // set.
    while (window == None && nextEvent(display, event, deadline)) {
        if (event.type == MapNotify && hasTitle(display, event.xmap.window, program.title)) {
            mapped = Clock::now();
            window = event.xmap.window;
        }
    }
    if (window != None) {
        sample.mapMs = millisSince(start, mapped);
        // Every drawing into the window from here on is reported; the first
        // look covers whatever was drawn before.
        const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        // The server must have set up the damage before the first look; otherwise a drawing
        // between the two could go unnoticed.
        XSync(display, False);
        bool painted = showsContent(display, window);
        while (!painted && nextEvent(display, event, deadline)) {
            if (event.type == damageEvent + XDamageNotify) {
                // A new report comes only when the damage goes from empty to non-empty, so it is
                // emptied each time. This comes before the look, so that drawing during the look
                // raises another event.
                XDamageSubtract(display, damage, None, None);
                painted = showsContent(display, window);
            }
        }
        if (painted) {
            sample.contentMs = millisSince(start, Clock::now());
            // Counted from the map, not from the content: with a map at 300 ms and content at 500
            // ms, memory is read at 1300 ms. If content took longer than the second, there is no
            // wait.
            std::this_thread::sleep_until(mapped + kMemorySettle);
            const Memory memory = memoryOf(pid, smapsCopy);
            sample.rssMiB = memory.rssMiB;
            sample.pssMiB = memory.pssMiB;
            complete = sample.rssMiB > 0;
        }
        // Sent before the program ends: its window, and with it the damage, goes then.
        XDamageDestroy(display, damage);
        XSync(display, False);
    }
    // Reached with or without a window, so a started program is ended and reaped even when its
    // sample is dropped.
    sample.cpuMs = endProgram(pid);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    if (!complete) {
        return std::nullopt;
    }
    return sample;
}
