#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>
#include <optional>

// Who draws a window's title bar.
enum class TitleBar { Compositor, Qt };

// A private headless sway for one test, on a desktop of one plain colour:
// one output, a seat with no devices until a test adds its own, no
// XWayland; its own title bars on windows unless told otherwise. sway refuses to run as root, so as root it runs as the
// account scripts/lib/sway-user makes. Everything it launches runs in a session of its own, which the destructor ends
// and checks is empty.
class HeadlessSway {
public:
    static constexpr QSize kOutputSize{1024, 768};
    static inline const QColor kDesktop{0x00, 0xff, 0x00};

    HeadlessSway();
    ~HeadlessSway();
    HeadlessSway(const HeadlessSway&) = delete;
    HeadlessSway& operator=(const HeadlessSway&) = delete;

    bool isRunning() const;
    QString log() const;

    // For a client: this compositor, the wayland platform, no X display, and
    // a runtime folder of the client's own.
    QProcessEnvironment clientEnvironment() const;
    // Points this process's own environment there, before a QGuiApplication exists.
    void becomeClientEnvironment() const;

    // Runs a sway command; true if sway carried it out.
    bool command(const QString& command);
    // Qt draws the title bar of every window that appears from now on, as
    // the window appears. For good: sway muddles a window's border when a
    // later rule takes an earlier one back.
    bool handNewWindowsTitleBarsToQt();
    // Hands the title bar of the shown window with this app id over.
    bool setTitleBar(const QString& appId, TitleBar titleBar);
    // sway's description of the shown window with this app id, if any.
    std::optional<QJsonObject> window(const QString& appId);
    // Where the window's surface, less any shadow, stands on the output:
    // with Qt's title bar, the title bar and frame are part of it.
    std::optional<QRect> surfaceArea(const QString& appId);
    // The window's client area on the output, once sway shows the window
    // with the given title bar and Qt has taken the change in; empty if that
    // does not come about.
    QRect clientAreaShown(const QString& appId, const QWindow& window, TitleBar titleBar);

    // What the output shows; null on failure.
    QImage screenshot();

    // Ends sway and whatever it launched; true if nothing is left behind.
    bool stop();

private:
    QString runTool(const QString& program, const QStringList& arguments);
    QString ipcSocket() const;

    QTemporaryDir swayRuntimeDir_;
    QTemporaryDir clientRuntimeDir_;
    QString socket_;
    std::unique_ptr<QProcess> sway_;
    qint64 session_ = -1;
    bool stopped_ = false;
};
