#include "fixed_size_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>

namespace vorl::ui {
namespace {

bool hasFixedSize(const QWindow& window) {
    return window.minimumSize() == window.maximumSize();
}

class SizeKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize && event->type() != QEvent::WindowStateChange) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isTopLevel()) {
            return false;
        }
        if (window->windowStates().testFlag(Qt::WindowMaximized)) {
            // A maximised window must take the compositor's size (weston ends
            // a client whose window does not), so a window of fixed size asks
            // to be restored instead, as desktops that honour its size never
            // maximise it.
            if (event->type() == QEvent::WindowStateChange && hasFixedSize(*window)) {
                QTimer::singleShot(0, window, [window = QPointer<QWindow>(window)] {
                    if (window != nullptr) {
                        window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
                    }
                });
            }
            return false;
        }
        const QSize bounded = window->size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
        // Told back while the compositor's size is being applied, so that no
        // frame is drawn at the size the window cannot take.
        if (event->type() == QEvent::Resize && bounded != window->size()) {
            window->resize(bounded);
        }
        return false;
    }
};

}  // namespace

void keepWindowsWithinTheirSizes() {
    if (QLibraryInfo::version() >= QVersionNumber(6, 7)) {
        qApp->installEventFilter(new SizeKeeper(qApp));
    }
}

}  // namespace vorl::ui
