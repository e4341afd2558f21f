#include "wayland_bell.h"

#include <QCoreApplication>
#include <QLibrary>

#include "system_beep.h"

namespace vorl::ui {

void installWaylandBell() {
    installWaylandBellFrom(QCoreApplication::applicationDirPath() + QStringLiteral("/" VORL_WAYLAND_BELL_MODULE));
}

bool installWaylandBellFrom(const QString& path) {
    QLibrary module(path);
    using Start = Beep (*)();
    const auto start = reinterpret_cast<Start>(module.resolve("vorl_start_wayland_bell"));
    if (start == nullptr) {
        // Only a broken installation gets here: the beep stays Qt's, which
        // is silent on Wayland.
        //: %1 is why the bell's module did not load, as Qt says it.
        qWarning(
            "%s",
            qPrintable(
                QCoreApplication::translate("WaylandBell", "Vorl: no bell on Wayland: %1").arg(module.errorString())));
        return false;
    }
    installBeep(start());
    return true;
}

}  // namespace vorl::ui
