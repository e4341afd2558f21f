#include "session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace vorl::ui {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// libdbus looks here before it falls back to launching a bus.
bool runtimeDirHasABus() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir == nullptr || *runtimeDir == '\0') {
        return false;
    }
    struct stat socket{};
    return stat((std::string(runtimeDir) + "/bus").c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode);
}

}  // namespace

void declineToLaunchASessionBus() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS") || runtimeDirHasABus()) {
        return;
    }
    // GLib reads "disabled:" as "there is no bus"; libdbus knows no such
    // transport and fails at once, without launching anything.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace vorl::ui
