/*
 * Starts the application, creates its main form and runs the event loop, whose result passes
 * through endAfterEventLoop to become the exit code.
 */
#include "TApplication.h"
#include "main.h"
#include "platform_start.h"
#include "session_bus.h"
#include "wayland_teardown.h"

int main(int argc, char** argv) {
    vorl::ui::declineToLaunchASessionBus();
    vorl::ui::watchPlatformStart();
    TApplication Application(argc, argv);
    vorl::ui::platformStarted();
    Application.CreateForm<TMainForm>();
    return vorl::ui::endAfterEventLoop(Application.Run());
}
