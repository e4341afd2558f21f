#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>
#include <vector>

// The application object: owns the forms it creates, makes the first one the
// main window, and runs the message loop until that window closes.
class TApplication : public QApplication {
public:
    // Takes main()'s arguments, but passes Qt only the program's name: the
    // program has no command line, and Qt's own options are not offered
    // either, as the session is set up from the environment before Qt starts
    // (ui/platform). Qt's platform options are asked for there too, with
    // QT_QPA_PLATFORM (windows:darkmode=0 for the light window on Windows).
    TApplication(int argc, char** argv);
    ~TApplication() override;

    template <class Form>
    Form* CreateForm() {
        auto* form = new Form();
        forms_.emplace_back(form);
        return form;
    }

    int Run();

private:
    std::vector<std::unique_ptr<QWidget>> forms_;  // the first is the main window
};
