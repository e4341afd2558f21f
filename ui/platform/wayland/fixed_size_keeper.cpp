#include "fixed_size_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWindow>

namespace vorl::ui {
namespace {

class SizeKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isTopLevel()) {
            return false;
        }
        const QSize bounded = window->size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
        // Told back while the compositor's size is being applied, so that no
        // frame is drawn at the size the window cannot take.
        if (bounded != window->size()) {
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
