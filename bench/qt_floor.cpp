#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    int applicationArgc = argc > 0 ? 1 : 0;
    QApplication application(applicationArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(658, 193);
    window.show();
    return application.exec();
}
