#pragma once

// The desktop sound theme's bell, played through libcanberra and so through
// the desktop's sound server, as X11 desktops sound the X server's bell: for
// compositors that offer no bell of their own. Silent where the desktop has
// event sounds turned off, or where no sound can be played.
void ringThemeBell();
