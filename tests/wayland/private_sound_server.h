#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A PulseAudio server of a test's own, in a private folder, whose one sink
// plays into nothing, so that playbacks can be counted without a sound card.
// The destructor ends it.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool isRunning();
    QString log() const;

    // Points this process's own sound clients at it, before any connects.
    void becomeClientEnvironment() const;

    // The streams playing now, each as the server describes it, with its
    // properties (media.filename, event.id, application.id, ...).
    QStringList playbacks();

    // Ends the server; true if it ended when asked.
    bool stop();

private:
    QString runClient(const QStringList& arguments);
    QProcessEnvironment clientEnvironment() const;

    QTemporaryDir folder_;
    std::unique_ptr<QProcess> server_;
};
