#include "TApplication.h"
#include "main.h"
#include "platform_start.h"

int main(int argc, char** argv) {
    // The program takes no command line, Qt's own options included.
    int applicationArgc = argc > 0 ? 1 : 0;
    vorl::ui::watchPlatformStart();
    TApplication Application(applicationArgc, argv);
    vorl::ui::platformStarted();
    Application.CreateForm<TMainForm>();
    return Application.Run();
}
