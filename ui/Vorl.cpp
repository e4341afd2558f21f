#include "TApplication.h"
#include "main.h"

int main(int argc, char** argv) {
    // The program takes no command line, Qt's own options included.
    int applicationArgc = argc > 0 ? 1 : 0;
    TApplication Application(applicationArgc, argv);
    Application.CreateForm<TMainForm>();
    return Application.Run();
}
