#pragma once

// libweston's desktop part: a library of its own up to weston 11, part of
// libweston itself from weston 12 on.
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif
#include <libweston/libweston.h>
