/*
 * Prepares the session before the application object, which reads the environment, and starts it
 * before the form is created.
 */
#include "TApplication.h"
#include "main.h"
#include "main_window.h"
#include "platform.h"

int main(int argc, char** argv) {
    const QSize client = mainFormClientSize();
    vorl::ui::prepareSession({VORL_APP_ID, client.width(), client.height()});
    TApplication Application(argc, argv);
    vorl::ui::sessionStarted();
    Application.CreateForm<TMainForm>();
    return vorl::ui::endSession(Application.Run());
}
