#pragma once

namespace vorl::ui {

// Where a session has no D-Bus session bus, Qt's accessibility bridge asks
// libdbus for one, and libdbus then launches a bus of its own (dbus-launch
// and a daemon that outlives the window), which delays the start by a fifth
// of a second or more. No screen reader listens on such a bus, so the program
// marks the bus as absent instead. Call before the application object is made.
void declineToLaunchASessionBus();

}  // namespace vorl::ui
