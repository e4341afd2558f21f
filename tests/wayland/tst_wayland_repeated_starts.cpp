#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <memory>

#include "headless_sway.h"

namespace {

const QString kAppId = QStringLiteral(VORL_APP_ID);

std::unique_ptr<QProcess> startProgram(const HeadlessSway& sway) {
    auto vorl = std::make_unique<QProcess>();
    QProcessEnvironment environment = sway.clientEnvironment();
    // As a Wayland session starts it: the session type alone picks the platform.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    vorl->setProcessEnvironment(environment);
    vorl->setProcessChannelMode(QProcess::MergedChannels);
    vorl->start(QStringLiteral(VORL_EXECUTABLE), {});
    return vorl;
}

// Whether sway shows a window of this process (not one of the last start's
// that sway has yet to take down).
bool showsWindowOf(HeadlessSway& sway, const QProcess& vorl) {
    const std::optional<QJsonObject> window = sway.window(kAppId);
    return window && window->value(QStringLiteral("pid")).toInteger() == vorl.processId() &&
           sway.surfaceArea(kAppId).has_value();
}

}  // namespace

// The program started again and again under one compositor, each start
// following the end of the last at once, the way a session starts it.
class WaylandRepeatedStartsTest : public QObject {
    Q_OBJECT

private slots:
    void everyStartInARowShowsItsWindow();
};

// Ended in turn as a user closes the window (through the compositor) and as a
// session ends its programs.
void WaylandRepeatedStartsTest::everyStartInARowShowsItsWindow() {
    constexpr int kStarts = 20;
    HeadlessSway sway;
    QVERIFY2(sway.isRunning(), qPrintable(sway.log()));
    std::unique_ptr<QProcess> previous;
    for (int number = 1; number <= kStarts; ++number) {
        std::unique_ptr<QProcess> current = startProgram(sway);
        QVERIFY(current->waitForStarted());
        if (previous) {
            QVERIFY2(previous->waitForFinished(10000),
                     qPrintable(QStringLiteral("start %1 did not end").arg(number - 1)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(showsWindowOf(sway, *current) || current->state() == QProcess::NotRunning, 20000);
        QVERIFY2(showsWindowOf(sway, *current),
                 qPrintable(QStringLiteral("start %1 of %2 showed no window; it said: \"%3\"")
                                .arg(number)
                                .arg(kStarts)
                                .arg(QString::fromLocal8Bit(current->readAll()))));
        if (number % 2 == 0) {
            QVERIFY(sway.command(QStringLiteral("[app_id=\"%1\"] kill").arg(kAppId)));
        } else {
            ::kill(static_cast<pid_t>(current->processId()), SIGTERM);
        }
        previous = std::move(current);
    }
    QVERIFY(previous->waitForFinished(10000));
    QVERIFY2(sway.stop(), "sway left processes behind");
}

QTEST_GUILESS_MAIN(WaylandRepeatedStartsTest)
#include "tst_wayland_repeated_starts.moc"
