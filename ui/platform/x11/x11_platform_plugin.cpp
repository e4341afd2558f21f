#include "x11_platform_plugin.h"

#include <QLibrary>
#include <QLibraryInfo>
#include <QtGlobal>

namespace vorl::ui {

void loadQtX11PlatformPlugin() {
    if (qEnvironmentVariableIsSet("QT_PLUGIN_PATH") || qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        return;
    }
    // Left loaded: Qt's own load of the same file then finds it there.
    QLibrary plugin(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"));
    plugin.load();
}

}  // namespace vorl::ui
