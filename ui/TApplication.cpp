#include "TApplication.h"

#include "application_title.h"
#include "icon.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // No title of our own: desktops name the program after its file, and X11
    // takes that name from the application name (the window class).
    setApplicationName(QString::fromStdString(vorl::applicationTitle(argc > 0 ? argv[0] : "")));
    setWindowIcon(vorl::ui::programIcon());
}

TApplication::~TApplication() {
    // Forms go before the QApplication they belong to.
    forms_.clear();
}

int TApplication::Run() {
    if (!forms_.empty()) {
        forms_.front()->show();
    }
    return exec();
}
