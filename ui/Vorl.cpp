#include "TApplication.h"
#include "main.h"
#include "platform_start.h"

int main(int argc, char** argv) {
    vorl::ui::watchPlatformStart();
    TApplication Application(argc, argv);
    vorl::ui::platformStarted();
    Application.CreateForm<TMainForm>();
    return Application.Run();
}
