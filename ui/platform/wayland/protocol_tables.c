/* The program does not link libwayland-client, so that an X11 start does not
 * load it and libffi for nothing: the core interfaces these tables name are
 * weak references. They stay null in the program, which libwayland reads as
 * an object of any interface; the events the program hears carry no such
 * objects, and it passes the interfaces of the objects it makes itself. */
#pragma weak wl_output_interface
#pragma weak wl_seat_interface
#pragma weak wl_surface_interface

#include "gtk-protocol.c"
#include "xdg-decoration-unstable-v1-protocol.c"
#include "xdg-shell-protocol.c"
