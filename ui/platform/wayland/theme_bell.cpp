#include "theme_bell.h"

#include <canberra.h>

#include <QGuiApplication>
#include <QLibrary>
#include <string>

#include "event_sound_settings.h"

namespace {

// The sound theme names the window system's bell so; a theme without it
// falls back to its plain "bell".
constexpr const char* kBellEvent = "bell-window-system";

// libcanberra is loaded at the first bell, not at every start: with its
// decoders it is half a dozen libraries that most sessions never need.
struct Canberra {
    decltype(&ca_context_play) play = nullptr;
    ca_context* context = nullptr;
};

Canberra openCanberra() {
    QLibrary library(QStringLiteral("canberra"), 0);
    if (!library.load()) {
        return {};
    }
    const auto create = reinterpret_cast<decltype(&ca_context_create)>(library.resolve("ca_context_create"));
    const auto changeProps =
        reinterpret_cast<decltype(&ca_context_change_props)>(library.resolve("ca_context_change_props"));
    const auto play = reinterpret_cast<decltype(&ca_context_play)>(library.resolve("ca_context_play"));
    ca_context* context = nullptr;
    if (create == nullptr || changeProps == nullptr || play == nullptr || create(&context) != CA_SUCCESS) {
        return {};
    }
    // Names the program to the sound server, which may keep a volume for it.
    const std::string name = QGuiApplication::applicationDisplayName().toStdString();
    const std::string id = QGuiApplication::desktopFileName().toStdString();
    changeProps(context, CA_PROP_APPLICATION_NAME, name.c_str(), CA_PROP_APPLICATION_ID, id.c_str(),
                CA_PROP_APPLICATION_ICON_NAME, id.c_str(), static_cast<const char*>(nullptr));
    return {play, context};
}

}  // namespace

void ringThemeBell() {
    const EventSoundSettings settings = readEventSoundSettings();
    if (!settings.enabled) {
        return;
    }
    static const Canberra canberra = openCanberra();
    if (canberra.context == nullptr) {
        return;
    }
    // The first bell also opens the connection to the sound server. A bell
    // that cannot sound is simply not heard: there is nowhere else to say so.
    canberra.play(canberra.context, 0, CA_PROP_EVENT_ID, kBellEvent, CA_PROP_EVENT_DESCRIPTION, "Bell",
                  CA_PROP_CANBERRA_XDG_THEME_NAME, settings.theme.c_str(), static_cast<const char*>(nullptr));
}
