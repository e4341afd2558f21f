#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "headless_weston.h"
#include "scene_graph.h"
#include "switch_screenshot.h"
#include "vorl_title_bar.h"
#include "wayland_debug_log.h"
#include "window_geometry.h"

namespace {

const QSize kClientSize(geometry::kClientWidth, geometry::kClientHeight);

// The last value a request of the client's WAYLAND_DEBUG log carried, e.g.
// "658, 193" for set_min_size(658, 193).
QString lastRequest(const QString& log, const QString& request) {
    const QRegularExpression line(
        QStringLiteral(R"(-> %1\.%2\((.*)\))").arg(waylandObjectPattern(QStringLiteral("xdg_toplevel")), request));
    QString value;
    for (const QRegularExpressionMatch& match : line.globalMatch(log)) {
        value = match.captured(1);
    }
    return value;
}

// Vorl's toplevel, once the compositor shows it.
bool shownToplevel(HeadlessWeston& weston, SceneToplevel& window) {
    const std::optional<SceneToplevel> found = findToplevel(weston.sceneGraph(), QStringLiteral("Vorl"));
    if (found && !found->opaque.isEmpty()) {
        window = *found;
        return true;
    }
    return false;
}

}  // namespace

// The installed program as a desktop session starts it: a native Wayland
// client, found by the compositor under its application id.
class WaylandProgramTest : public QObject {
    Q_OBJECT

private slots:
    void runsNativelyAndEndsWhenClosed();
};

void WaylandProgramTest::runsNativelyAndEndsWhenClosed() {
    HeadlessWeston weston(1, {QStringLiteral("xdg_system_bell_v1"), QStringLiteral("gtk_shell1")});
    QVERIFY2(weston.isRunning(), qPrintable(weston.log()));

    QProcess vorl;
    QProcessEnvironment environment = weston.clientEnvironment();
    // As a Wayland session starts it: the session type alone picks the platform.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    vorl.setProcessEnvironment(environment);
    vorl.setProcessChannelMode(QProcess::MergedChannels);
    vorl.start(QStringLiteral(VORL_EXECUTABLE), {});
    QVERIFY(vorl.waitForStarted());

    SceneToplevel shown;
    QTRY_VERIFY_WITH_TIMEOUT(shownToplevel(weston, shown), 20000);
    QCOMPARE(shown.appId, QStringLiteral(VORL_APP_ID));
    // weston leaves the title bar to the client: Vorl draws its own above the
    // client area, opaque throughout, and Qt none round it.
    QCOMPARE(shown.surface.size(), kClientSize.grownBy(kVorlTitleBar));
    QCOMPARE(shown.opaque, shown.surface);
    const QRect client = shown.surface.marginsRemoved(kVorlTitleBar);

    // The first frames may still be on their way.
    QTRY_COMPARE_WITH_TIMEOUT(readSwitchPicture(weston.screenshot(), client), expectedPicture(0), 10000);

    weston.closeWindows();
    QVERIFY2(vorl.waitForFinished(10000), "still running after the compositor closed its window");
    QCOMPARE(vorl.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vorl.exitCode(), 0);

    const QString log = QString::fromLocal8Bit(vorl.readAll());
    QVERIFY2(!showsProtocolError(log), qPrintable(log));
    QCOMPARE(lastRequest(log, QStringLiteral("set_title")), QStringLiteral("\"Vorl\""));
    QCOMPARE(lastRequest(log, QStringLiteral("set_app_id")), QStringLiteral("\"" VORL_APP_ID "\""));
    // Equal minimum and maximum: the compositor offers no resizing.
    const QSize window = kClientSize.grownBy(kVorlTitleBar);
    const QString fixed = QStringLiteral("%1, %2").arg(window.width()).arg(window.height());
    QCOMPARE(lastRequest(log, QStringLiteral("set_min_size")), fixed);
    QCOMPARE(lastRequest(log, QStringLiteral("set_max_size")), fixed);
    // The beep's way to the compositor's bells is laid as the program starts.
    for (const char* bell : {"xdg_system_bell_v1", "gtk_shell1"}) {
        const QRegularExpression bind(
            QStringLiteral(R"(-> %1\.bind\(\d+, "%2", 1,)")
                .arg(waylandObjectPattern(QStringLiteral("wl_registry")), QLatin1String(bell)));
        QVERIFY2(bind.match(log).hasMatch(), bell);
    }

    QVERIFY2(weston.stop(), "weston left processes behind");
}

QTEST_GUILESS_MAIN(WaylandProgramTest)
#include "tst_wayland_program.moc"
