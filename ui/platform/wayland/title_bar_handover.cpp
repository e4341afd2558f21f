#include "title_bar_handover.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace vorl::ui {
namespace {

constexpr char kFrameSeen[] = "vorlFrameSeen";

void updateAll(QWidget* window) {
    window->update();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        control->update();
    }
}

// The handover reaches a window as nothing but an update request of its own,
// and a frame of another thickness: Qt's title bar and edges, or none.
class TitleBarHandoverWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr) {
            return false;
        }
        // A window starts out with no frame of Qt's.
        const QMargins seen = window->property(kFrameSeen).value<QMargins>();
        const QMargins frame = window->frameMargins();
        if (frame == seen) {
            return false;
        }
        window->setProperty(kFrameSeen, QVariant::fromValue(frame));
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window) {
                updateAll(widget);
            }
        }
        return false;
    }
};

}  // namespace

void repaintAfterTitleBarHandovers() {
    qApp->installEventFilter(new TitleBarHandoverWatch(qApp));
}

}  // namespace vorl::ui
