#include "TApplication.h"

#include "accessibility.h"
#include "application_title.h"
#include "icon.h"
#include "translations.h"

namespace {

// Qt keeps a reference to the count for the application's life.
int& programNameOnly(int argc) {
    static int count = 0;
    count = argc > 0 ? 1 : 0;
    return count;
}

}  // namespace

TApplication::TApplication(int argc, char** argv) : QApplication(programNameOnly(argc), argv) {
    // No title of our own: desktops name the program after its file, and X11
    // takes that name from the application name (the window class).
    setApplicationName(QString::fromStdString(vorl::applicationTitle(argc > 0 ? argv[0] : "")));
    setWindowIcon(vorl::ui::programIcon());
    // Ties the window to the installed desktop entry: it becomes the Wayland
    // app id and the X11 desktop-file hint, by which desktops find the icon.
    setDesktopFileName(QStringLiteral(VORL_APP_ID));
    vorl::ui::installTranslations(*this);
    installAccessibility();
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
