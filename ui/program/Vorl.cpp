#include "TApplication.h"
#include "main.h"
#include "platform.h"

int main(int argc, char** argv) {
    vorl::ui::prepareSession();
    TApplication Application(argc, argv);
    vorl::ui::sessionStarted();
    Application.CreateForm<TMainForm>();
    return vorl::ui::endSession(Application.Run());
}
