// What Qt itself costs for a window like Vorl's: stock widgets of the same
// kinds, places and fonts, with none of Vorl's own code or care.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    // Qt sees the program name alone and keeps a reference to this count, so it must outlive the
    // application.
    int applicationArgc = argc > 0 ? 1 : 0;
    QApplication application(applicationArgc, argv);
    // Declared after the application so that it is destroyed first; it deletes its child widgets
    // itself.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(658, 193);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(11);
    // Children without a font of their own inherit this one; the picture label overrides it.
    window.setFont(small);
    QFont large = small;
    large.setPixelSize(67);
    large.setBold(true);

    (new QLabel(QStringLiteral("Address:"), &window))->setGeometry(24, 32, 41, 13);
    (new QLineEdit(QStringLiteral("0"), &window))->setGeometry(72, 24, 73, 22);
    for (int bank = 0; bank < 2; ++bank) {
        auto* group = new QGroupBox(bank == 0 ? QStringLiteral("Config1:") : QStringLiteral("Config2:"), &window);
        group->setGeometry(16 + bank * 320, 64, 305, 113);
        auto* picture = new QLabel(QStringLiteral(": : : : : : : : "), group);
        picture->setFont(large);
        picture->setGeometry(31, 25, 241, 80);
        (new QLabel(QStringLiteral("1"), group))->setGeometry(16, 26, 6, 13);
        (new QLabel(QStringLiteral("2"), group))->setGeometry(280, 26, 6, 13);
        // Boxes start at x = 33, 65 and so on to 257 within the group. Created after the picture
        // label, they are stacked above it.
        for (int box = 0; box < 8; ++box) {
            (new QCheckBox(group))->setGeometry(33 + box * 32, 24, 17, 17);
        }
    }
    window.show();
    return application.exec();
}
