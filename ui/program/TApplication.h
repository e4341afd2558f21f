#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>
#include <vector>

// The application object: owns the forms it creates, makes the first one the
// main window, and runs the message loop until that window closes.
class TApplication : public QApplication {
public:
    // Takes main()'s arguments, but passes Qt only the program's name: Qt's
    // own command-line options are not offered.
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
