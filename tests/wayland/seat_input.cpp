/*
 * Drives a seat through small programs run as child processes in the compositor's client
 * environment. An idle wtype and the pointer program run from the constructor to the destructor;
 * each call of type runs a wtype of its own, and a clipboard program lasts until the next offer.
 * Pointer commands are lines written to the program's input, each answered by one line, so
 * commands and answers have to stay in step.
 */
#include "seat_input.h"

#include <QThread>

namespace {

constexpr int kStartMillis = 10000;
constexpr int kAnswerMillis = 10000;
constexpr int kEndMillis = 2000;

bool answeredOk(QProcess& process) {
    // What arrives may be only part of a line, so it waits on; the time limit is for each arrival,
    // not for the whole line.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kAnswerMillis)) {
            return false;
        }
    }
    return process.readLine().trimmed() == "ok";
}

}  // namespace

SeatInput::SeatInput(const QProcessEnvironment& client, QSize layout) : client_(client) {
    for (QProcess* process : {&keyboard_, &pointer_, &clipboard_}) {
        process->setProcessEnvironment(client_);
    }
    // Reads the text to type from its input, which stays open and empty.
    keyboard_.start(QStringLiteral(WTYPE_PROGRAM), {QStringLiteral("-")});
    pointer_.start(QStringLiteral(VIRTUAL_POINTER_PROGRAM),
                   {QString::number(layout.width()), QString::number(layout.height())});
    if (keyboard_.waitForStarted(kStartMillis) && pointer_.waitForStarted(kStartMillis)) {
        // The pointer program's first line comes before any command; read here, it cannot be taken
        // for the first command's answer.
        answeredOk(pointer_);
    }
}

SeatInput::~SeatInput() {
    for (QProcess* process : {&clipboard_, &pointer_, &keyboard_}) {
        end(*process);
    }
}

// The keyboard and the pointer leave the seat at the end of their input;
// the clipboard has to be told.
void SeatInput::end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.closeWriteChannel();
    if (process.waitForFinished(kEndMillis)) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(kEndMillis)) {
        process.kill();
        process.waitForFinished();
    }
}

bool SeatInput::isReady() const {
    return keyboard_.state() == QProcess::Running && pointer_.state() == QProcess::Running;
}

bool SeatInput::type(const QStringList& keys) {
    QProcess wtype;
    wtype.setProcessEnvironment(client_);
    wtype.start(QStringLiteral(WTYPE_PROGRAM), keys);
    return wtype.waitForFinished(kAnswerMillis) && wtype.exitStatus() == QProcess::NormalExit && wtype.exitCode() == 0;
}

bool SeatInput::pointerCommand(const QByteArray& line) {
    return pointer_.write(line + '\n') > 0 && answeredOk(pointer_);
}

bool SeatInput::movePointer(QPoint to) {
    return pointerCommand("move " + QByteArray::number(to.x()) + ' ' + QByteArray::number(to.y()));
}

bool SeatInput::pressButton() {
    return pointerCommand("press");
}

bool SeatInput::releaseButton() {
    return pointerCommand("release");
}

bool SeatInput::click(QPoint at) {
    return movePointer(at) && pressButton() && releaseButton();
}

bool SeatInput::offerClipboard(const QString& text) {
    // The former offer has to end first, as one QProcess runs one program at a time.
    end(clipboard_);
    // In the foreground, so that it ends with the test rather than outliving it.
    clipboard_.start(QStringLiteral(WL_COPY_PROGRAM), {QStringLiteral("--foreground"), QStringLiteral("--"), text});
    if (!clipboard_.waitForStarted(kStartMillis)) {
        return false;
    }
    QProcess paste;
    paste.setProcessEnvironment(client_);
    // A started wl-copy may not hold the clipboard yet, so the text is read back until it matches,
    // in up to 100 tries with 50 ms between them.
    for (int attempt = 0; attempt < 100; ++attempt) {
        paste.start(QStringLiteral(WL_PASTE_PROGRAM), {QStringLiteral("--no-newline")});
        if (paste.waitForFinished(kAnswerMillis) && QString::fromUtf8(paste.readAllStandardOutput()) == text) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}
