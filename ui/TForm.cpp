#include "TForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {

// A window manager frames a new window as it maps it, and says how thick the
// frame is a moment later; look for it often, for a few seconds at most.
constexpr int kFrameCheckMillis = 25;
constexpr int kFrameChecks = 200;

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    frameWatch_.setInterval(kFrameCheckMillis);
    connect(&frameWatch_, &QTimer::timeout, this, &TForm::centreOnceFramed);
}

void TForm::setClientSize(int width, int height) {
    // Equal minimum and maximum: the window manager offers no resizing.
    setFixedSize(width, height);
}

// Places the client area so that the frame around it, of the given
// thickness, stands in the middle of the screen's available area.
void TForm::centreOnScreen(const QMargins& frame) {
    const QRect available = (screen() != nullptr ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft(available.x() + (available.width() - outer.width()) / 2,
                              available.y() + (available.height() - outer.height()) / 2);
    const QPoint clientTopLeft = frameTopLeft + QPoint(frame.left(), frame.top());
    if (windowHandle() != nullptr) {
        windowHandle()->setPosition(clientTopLeft);
    } else {
        move(clientTopLeft);
    }
}

void TForm::centreOnceFramed() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    // A frame still being built can measure negative; wait for a finished one.
    const bool framed =
        !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    if (framed) {
        centreOnScreen(frame);
    }
    if (framed || --frameChecksLeft_ <= 0) {
        frameWatch_.stop();
    }
}

void TForm::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        // Unframed as yet: centre the client area now, and the frame once a
        // window manager has put one round it.
        centreOnScreen(QMargins());
        frameChecksLeft_ = kFrameChecks;
        frameWatch_.start();
    }
    QWidget::showEvent(event);
}
