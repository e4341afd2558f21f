#include <QMetaObject>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "dark_mode.h"
#include "frame_watch.h"
#include "platform.h"

namespace vorl::ui {
namespace {

// Windows draws the frame itself and knows its thickness from the window's
// styles before the window shows, so there is nothing to wait for: the window
// is told once, as soon as it can act on it, before its first paint.
class KnownFrame : public FrameWatch {};

std::unique_ptr<FrameWatch> frameKnownAtOnce(QWidget* window, std::function<void()> changed) {
    QMetaObject::invokeMethod(window, std::move(changed), Qt::QueuedConnection);
    return std::make_unique<KnownFrame>();
}

}  // namespace

void prepareSession(const WindowFacts&) {
    // The window takes no composed text: its one field turns input methods
    // off, so Qt is asked for no input context here either. A user's own
    // QT_IM_MODULE stands.
    if (!qEnvironmentVariableIsSet("QT_IM_MODULE")) {
        qputenv("QT_IM_MODULE", "none");
    }
}

void sessionStarted() {
    installFrameWatchMaker(&frameKnownAtOnce);
    followDarkMode();
}

int endSession(int exitCode) {
    return exitCode;
}

}  // namespace vorl::ui
