/*
 * Counts the bells that refused keys cause, by driving the real window against a private sound
 * server and a headless weston and reading the playbacks the server holds. The main function
 * writes a sound theme, sets the environment and starts both servers before it makes the
 * application, which finds them through that environment. Every data row gets a fresh window, but
 * the server and the settings object live through all rows, so a row looks only at what it added.
 */
#include <gio/gio.h>

#include <QtTest>
#include <cstdio>
#include <memory>

#include "TApplication.h"
#include "headless_weston.h"
#include "main_window.h"
#include "private_sound_server.h"
#include "seatless_keys.h"
#include "wayland_bell.h"

namespace {

// One name ties three places together: the folder written, the theme-name setting and the path
// expected in each playback.
constexpr const char* kTestTheme = "vorl-test";

// A sound theme whose bell is two minutes of silence: each playback stays on
// the server long enough to be counted and read.
bool writeTestTheme(const QString& dataHome) {
    const QString folder = dataHome + QStringLiteral("/sounds/") + QLatin1String(kTestTheme);
    if (!QDir().mkpath(folder + QStringLiteral("/stereo"))) {
        return false;
    }
    QFile index(folder + QStringLiteral("/index.theme"));
    if (!index.open(QIODevice::WriteOnly)) {
        return false;
    }
    index.write("[Sound Theme]\nName=Vorl test\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n");
    constexpr quint32 kRate = 8000;
    constexpr quint32 kBytes = kRate * 120;  // 8-bit mono
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts what follows the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, so 960036 with the samples.
    out << quint32(36 + kBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The operand types set the field widths. With one channel of one byte a sample, the byte rate
    // equals the sample rate, 8000, and the block size is 1.
    out << quint32(16) << quint16(1) << quint16(1) << kRate << kRate << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << kBytes;
    // Unsigned 8-bit samples rest at 0x80, so this is silence. It goes straight into the array,
    // which is sound only after the stream's last write.
    wave.append(QByteArray(kBytes, char(0x80)));
    QFile bell(folder + QStringLiteral("/stereo/bell.wav"));
    return bell.open(QIODevice::WriteOnly) && bell.write(wave) == wave.size();
}

}  // namespace

// The window's beep under a compositor without a bell (weston): the sound
// theme's bell, played on the desktop's sound server, once per refused key,
// and not at all where the desktop has event sounds turned off. The desktop's
// settings are GLib's in-memory ones, which this process shares with the
// window.
class ThemeBellTest : public QObject {
    Q_OBJECT

public:
    explicit ThemeBellTest(PrivateSoundServer& sound) : sound_(sound) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void playsOncePerRefusedKey_data();
    void playsOncePerRefusedKey();

private:
    PrivateSoundServer& sound_;
    GSettings* settings_ = nullptr;
    std::unique_ptr<TForm> form_;
};

void ThemeBellTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // g_settings_new ends the process when its schema is missing, so the lookup comes first and
    // turns that into a test failure.
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE);
    QVERIFY2(schema != nullptr, "the desktop's sound settings are not installed (gsettings-desktop-schemas)");
    g_settings_schema_unref(schema);
    settings_ = g_settings_new("org.gnome.desktop.sound");
    g_settings_set_string(settings_, "theme-name", kTestTheme);
}

void ThemeBellTest::cleanupTestCase() {
    g_object_unref(settings_);
}

void ThemeBellTest::init() {
    form_ = createMainForm();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void ThemeBellTest::cleanup() {
    form_.reset();
}

void ThemeBellTest::playsOncePerRefusedKey_data() {
    QTest::addColumn<bool>("eventSounds");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("playbacks");

    const Action refusedKeys = [](TForm& f) {
        pressInField(f, Qt::Key_A);
        pressInField(f, Qt::Key_Return);
    };
    QTest::newRow("refused keys") << true << refusedKeys << 2;
    QTest::newRow("refused keys, event sounds off") << false << refusedKeys << 0;
    // Event sounds stay on here, so the expected 0 tests how the window handles accepted input,
    // not the muting.
    QTest::newRow("accepted keys, steps and a box") << true << Action([](TForm& f) {
        typeInField(f, "12");
        pressInField(f, Qt::Key_Backspace);
        pressInField(f, Qt::Key_Up);
        for (StepButton* button : field(f)->findChildren<StepButton*>()) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTest::mouseClick(f.findChild<QCheckBox*>(QStringLiteral("Cb5")), Qt::LeftButton);
    }) << 0;
}

// The theme's sound is started before the key's handling returns, so the
// server already holds every playback when the action is over.
void ThemeBellTest::playsOncePerRefusedKey() {
    QFETCH(bool, eventSounds);
    QFETCH(Action, action);
    QFETCH(int, playbacks);
    g_settings_set_boolean(settings_, "event-sounds", eventSounds);
    // Playbacks from earlier rows may still be on the server. If 2 are there, mid(2) leaves just
    // those the action added.
    const qsizetype before = sound_.playbacks().size();
    action(*form_);
    const QStringList played = sound_.playbacks().mid(before);
    QCOMPARE(played.size(), playbacks);
    for (const QString& playback : played) {
        QVERIFY2(playback.contains(QStringLiteral("event.id = \"bell-window-system\"")), qPrintable(playback));
        QVERIFY2(playback.contains(QStringLiteral("application.id = \"" VORL_APP_ID "\"")), qPrintable(playback));
        QVERIFY2(playback.contains(QStringLiteral("/sounds/%1/stereo/bell.wav\"").arg(QLatin1String(kTestTheme))),
                 qPrintable(playback));
    }
}

int main(int argc, char** argv) {
    QTemporaryDir dataHome;
    if (!writeTestTheme(dataHome.path())) {
        std::fprintf(stderr, "cannot write the test's sound theme\n");
        return 1;
    }
    // Both variables must be in place before GLib first reads them. The memory backend also keeps
    // the user's stored settings untouched.
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    qputenv("GSETTINGS_BACKEND", "memory");
    PrivateSoundServer sound;
    if (!sound.isRunning()) {
        std::fprintf(stderr, "the sound server did not start:\n%s\n", qPrintable(sound.log()));
        return 1;
    }
    sound.becomeClientEnvironment();
    HeadlessWeston weston;
    if (!weston.isRunning()) {
        std::fprintf(stderr, "weston did not start:\n%s\n", qPrintable(weston.log()));
        return 1;
    }
    weston.becomeClientEnvironment();
    int status = 0;
    {
        // Qt sees just the program name, so the test's options go to qExec alone. The variable
        // must outlive the application, which holds a reference to it.
        int applicationArgc = 1;
        TApplication application(applicationArgc, argv);
        if (!vorl::ui::installWaylandBellFrom(QStringLiteral(WAYLAND_BELL_MODULE))) {
            return 1;
        }
        ThemeBellTest test(sound);
        status = QTest::qExec(&test, argc, argv);
    }
    // Stored first, because the condition below stops at a failed weston.stop() and would then
    // never stop the sound server.
    const bool soundEnded = sound.stop();
    if (!weston.stop() || !soundEnded) {
        std::fprintf(stderr, "FAIL: weston or the sound server left processes behind\n");
        return 1;
    }
    return status;
}

#include "tst_wayland_theme_bell.moc"
