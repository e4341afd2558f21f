#include "platform_start.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "program_words.h"
#include "x11_connection_loss.h"

namespace vorl::ui {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool isX11(std::string_view platform) {
    return platform == "xcb";
}

bool isWayland(std::string_view platform) {
    return platform.starts_with("wayland");
}

// The platforms Qt tries, in its order: those QT_QPA_PLATFORM lists (each
// possibly followed by options after a colon), or else Wayland where a Wayland
// session is announced, then X11.
std::vector<std::string> platformsToTry() {
    const std::string chosen = environment("QT_QPA_PLATFORM");
    std::vector<std::string> platforms;
    if (chosen.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland") {
            platforms.emplace_back("wayland");
        }
        platforms.emplace_back("xcb");
        return platforms;
    }
    std::string_view rest = chosen;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (!name.empty()) {
            platforms.emplace_back(name);
        }
    }
    return platforms;
}

std::string x11DisplayName() {
    return environment("DISPLAY");
}

std::string waylandDisplayName() {
    const std::string named = environment("WAYLAND_DISPLAY");
    return named.empty() ? "wayland-0" : named;  // libwayland's own default
}

bool noDisplayNamed() {
    return x11DisplayName().empty() && environment("WAYLAND_DISPLAY").empty();
}

// The user's language, as far as Vorl has it; a display name is quoted as
// given. Each failure is one whole sentence to translate, and the platforms
// tried are joined into it as alternatives.
std::string said(const char* sourceText) {
    return programWords("StartFailure", sourceText).toStdString();
}

std::string said(const char* sourceText, const std::string& argument) {
    return programWords("StartFailure", sourceText).arg(QString::fromStdString(argument)).toStdString();
}

std::string startFailureLine() {
    const std::vector<std::string> platforms = platformsToTry();
    const bool onlyDisplays =
        std::all_of(platforms.begin(), platforms.end(), [](const std::string& p) { return isX11(p) || isWayland(p); });
    if (onlyDisplays && noDisplayNamed()) {
        return said(QT_TRANSLATE_NOOP("StartFailure", "Vorl: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
    }
    // Without DISPLAY, Qt's X11 platform gives up before it opens anything:
    // the line names only what was tried.
    std::vector<std::string> tried;
    std::copy_if(platforms.begin(), platforms.end(), std::back_inserter(tried),
                 [](const std::string& p) { return !isX11(p) || !x11DisplayName().empty(); });
    if (tried.empty()) {
        return said(QT_TRANSLATE_NOOP("StartFailure", "Vorl: no X display: DISPLAY is not set"));
    }
    std::string attempts;
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const std::string& platform = tried[i];
        //: Joins two of the things Vorl tried, in "Vorl: cannot %1".
        attempts += i == 0 ? "" : said(QT_TRANSLATE_NOOP("StartFailure", " or "));
        if (isX11(platform)) {
            //: An X11 display; %1 is its name, as in DISPLAY.
            attempts += said(QT_TRANSLATE_NOOP("StartFailure", "open display \"%1\""), x11DisplayName());
        } else if (isWayland(platform)) {
            //: %1 is the Wayland display's name, as in WAYLAND_DISPLAY.
            attempts += said(QT_TRANSLATE_NOOP("StartFailure", "open Wayland display \"%1\""), waylandDisplayName());
        } else {
            //: %1 is a name from QT_QPA_PLATFORM.
            attempts += said(QT_TRANSLATE_NOOP("StartFailure", "start the Qt platform \"%1\""), platform);
        }
    }
    //: %1 is what Vorl tried: one or more of "open display ..." joined by " or ".
    return said(QT_TRANSLATE_NOOP("StartFailure", "Vorl: cannot %1"), attempts);
}

std::string lostDisplayLine() {
    const QString platform = QGuiApplication::platformName();
    if (isWayland(platform.toStdString())) {
        return said(QT_TRANSLATE_NOOP("StartFailure", "Vorl: lost the connection to Wayland display \"%1\""),
                    waylandDisplayName());
    }
    return said(QT_TRANSLATE_NOOP("StartFailure", "Vorl: lost the connection to display \"%1\""), x11DisplayName());
}

void writeError(const std::string& text) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

// Nothing else of the program may run once the display is gone or never came:
// no destructors, no atexit handlers, no buffered output.
[[noreturn]] void endWith(const std::string& line) {
    writeError(line + "\n");
    _exit(1);
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string file;
    std::string function;
    int line;
    QString text;
};

std::mutex heldMutex;
bool starting = false;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// Qt's own account of a failed start is noise to a user, but it is what a bug
// report needs: QT_LOGGING_RULES="vorl.start=true" shows it above the line.
Q_LOGGING_CATEGORY(startReport, "vorl.start", QtWarningMsg)

void reportHeldMessages(const QString& fatalText) {
    if (!startReport().isDebugEnabled()) {
        return;
    }
    for (const HeldMessage& message : held) {
        const bool named = !message.category.empty() && message.category != "default";
        const std::string category = named ? message.category + ": " : "";
        writeError(category + message.text.toStdString() + "\n");
    }
    writeError(fatalText.toStdString() + "\n");
}

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    }
}

// Qt reports a display that goes away with a warning and then ends the
// program by exit(), which runs destructors while the window still stands.
bool tellsOfALostDisplay(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection"));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(heldMutex);
        if (starting) {
            // A fatal message while the platform starts is Qt giving up on every
            // platform it tried; its own lines would only mislead a user.
            if (type == QtFatalMsg) {
                reportHeldMessages(text);
                endWith(startFailureLine());
            }
            held.push_back({type, context.category != nullptr ? context.category : "",
                            context.file != nullptr ? context.file : "",
                            context.function != nullptr ? context.function : "", context.line, text});
            return;
        }
    }
    if (type == QtWarningMsg && tellsOfALostDisplay(text)) {
        endWith(lostDisplayLine());
    }
    passOn(type, context, text);
}

void endForLostDisplay() {
    endWith(lostDisplayLine());
}

}  // namespace

void watchPlatformStart() {
    const std::vector<std::string> platforms = platformsToTry();
    if (noDisplayNamed() &&
        std::all_of(platforms.begin(), platforms.end(), [](const std::string& p) { return isX11(p); })) {
        endWith(startFailureLine());
    }
    {
        const std::lock_guard lock(heldMutex);
        starting = true;
    }
    previousHandler = qInstallMessageHandler(handleMessage);
}

void platformStarted() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        starting = false;
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        passOn(message.type, context, message.text);
    }
    if (isX11(QGuiApplication::platformName().toStdString())) {
        onX11ConnectionLoss(endForLostDisplay);
    }
}

void endAsAFailedStart() {
    endWith(startFailureLine());
}

bool waylandIsTriedFirst() {
    const std::vector<std::string> platforms = platformsToTry();
    return !platforms.empty() && isWayland(platforms.front());
}

bool x11IsTriedFirst() {
    const std::vector<std::string> platforms = platformsToTry();
    return !platforms.empty() && isX11(platforms.front());
}

}  // namespace vorl::ui
