#include "TApplication.h"
#include "main.h"
#include "platform_start.h"
#include "session_bus.h"

int main(int argc, char** argv) {
    vorl::ui::declineToLaunchASessionBus();
    vorl::ui::watchPlatformStart();
    TApplication Application(argc, argv);
    vorl::ui::platformStarted();
    Application.CreateForm<TMainForm>();
    return Application.Run();
}
