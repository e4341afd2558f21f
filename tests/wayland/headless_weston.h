#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A private headless weston for one test: its own runtime folder and socket,
// no XWayland, no seat. Everything it launches (its shell, its on-screen
// keyboard) runs in a session of its own, which the destructor ends and
// checks is empty.
class HeadlessWeston {
public:
    // outputScale: the scale the compositor gives its one output.
    // offeredBells: the compositor bells it offers besides weston's own
    // (none), by interface: xdg_system_bell_v1, gtk_shell1.
    // withPointer: a seat with a pointer the test drives (pointer_module.cpp).
    explicit HeadlessWeston(int outputScale = 1, const QStringList& offeredBells = {}, bool withPointer = false);
    ~HeadlessWeston();
    HeadlessWeston(const HeadlessWeston&) = delete;
    HeadlessWeston& operator=(const HeadlessWeston&) = delete;

    bool isRunning() const;
    QString log() const;

    // For a Qt client: this compositor, the wayland platform, no X display.
    QProcessEnvironment clientEnvironment() const;
    // Points this process's own environment there, before a QGuiApplication exists.
    void becomeClientEnvironment() const;

    // What the compositor shows, all of the output; null on failure.
    QImage screenshot();
    // weston's own description of its views: places, titles and app ids.
    QString sceneGraph();
    // Asks every toplevel to close, as a desktop's close command does.
    void closeWindows();
    // Each ring of an offered bell so far, in the order received: the
    // interface and the id of the object rung, as "gtk_shell1 12".
    QStringList bellRings() const;

    // The seat's pointer, where the compositor has one: a move to a point of
    // the output, a left-button click there, and a drag of the window of
    // process `owner` between two points, with a pause at each step as a hand
    // moves: pressed once that window has the pointer, and moved once the
    // press has started the compositor's move. False where the pointer cannot
    // be reached, the window never gets it or the press starts no move.
    bool move(const QPoint& to);
    bool click(const QPoint& at);
    bool dragWindow(qint64 owner, const QPoint& from, const QPoint& to);

    // Ends weston and whatever it launched; true if nothing is left behind.
    bool stop();

private:
    bool point(const QByteArray& command);
    // Until the pointer's state holds that line ("focus 1234", "grab held"),
    // as the pointer module reports it; false if it never does.
    bool waitForPointer(const QString& state);
    QString runTool(const QString& program, const QStringList& arguments, const QString& workingDirectory);

    QTemporaryDir runtimeDir_;
    QString socket_;
    std::unique_ptr<QProcess> weston_;
    qint64 session_ = -1;
    bool stopped_ = false;
};
