#pragma once

namespace vorl::ui {

// Qt aborts when no display can be opened, after lines that suggest
// reinstalling the program. Vorl instead says, on one line, which display it
// tried, and ends with status 1.
//
// Call watchPlatformStart() before the application object is made, and
// platformStarted() once it is: Qt's messages in between are held back, and
// only passed on when the start succeeds. When it fails, they are shown above
// the one line under the logging rule "vorl.start=true", for bug reports.
void watchPlatformStart();
void platformStarted();

// Ends the program as a failed start does, for a display found unusable
// before Qt has tried it.
[[noreturn]] void endAsAFailedStart();

// Whether the first platform Qt will try is Wayland, or X11.
bool waylandIsTriedFirst();
bool x11IsTriedFirst();

}  // namespace vorl::ui
