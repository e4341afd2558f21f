#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>

// A keyboard and a pointer on a compositor's seat, as a person's hands, and
// a clipboard offered by another program. The keyboard is wtype's; one idle
// wtype keeps a keyboard on the seat throughout, as without any the window
// would lose its keyboard focus after every key. The pointer is a virtual
// pointer of the tests' own: sway's seat commands hold back a move made with
// a button down until the button is up.
class SeatInput {
public:
    // layout: the size of the compositor's outputs together.
    SeatInput(const QProcessEnvironment& client, QSize layout);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

    bool isReady() const;

    // wtype's arguments: text to type, -k KEY, -M MOD ... -m MOD. True once
    // the compositor has taken every key.
    bool type(const QStringList& keys);
    // On the outputs' layout; true once the compositor has taken it.
    bool movePointer(QPoint to);
    bool pressButton();
    bool releaseButton();
    bool click(QPoint at);

    // Offers the text as another program's clipboard until the next offer;
    // true once the clipboard holds it.
    bool offerClipboard(const QString& text);

private:
    bool pointerCommand(const QByteArray& line);
    void end(QProcess& process);

    QProcessEnvironment client_;
    QProcess keyboard_;
    QProcess pointer_;
    QProcess clipboard_;
};
