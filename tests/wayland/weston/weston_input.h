#pragma once

// What weston's backends call with their devices' input: exported by libweston,
// but declared only in a header weston does not install.
#include <libweston/libweston.h>
#include <libweston/version.h>

#include <ctime>

extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* name);
int weston_seat_init_pointer(weston_seat* seat);
int weston_seat_init_keyboard(weston_seat* seat, struct xkb_keymap* keymap);
#if WESTON_VERSION_MAJOR >= 13
void notify_motion_absolute(weston_seat* seat, const timespec* time, weston_coord_global position);
#else
void notify_motion_absolute(weston_seat* seat, const timespec* time, double x, double y);
#endif
void notify_button(weston_seat* seat, const timespec* time, int32_t button, wl_pointer_button_state state);
void notify_pointer_frame(weston_seat* seat);
}

namespace vorl::test {

// Moves the seat's pointer to (x, y) in the compositor's global space; weston
// 13 made the place one argument.
inline void movePointerTo(weston_seat* seat, const timespec* time, double x, double y) {
#if WESTON_VERSION_MAJOR >= 13
    notify_motion_absolute(seat, time, weston_coord_global{{x, y}});
#else
    notify_motion_absolute(seat, time, x, y);
#endif
}

}  // namespace vorl::test
