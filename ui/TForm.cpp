#include "TForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void TForm::setClientSize(int width, int height) {
    // Equal minimum and maximum: the window manager offers no resizing.
    setFixedSize(width, height);
}

void TForm::centreOnScreen() {
    const QRect available = (screen() != nullptr ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSize frame = frameGeometry().size();
    // A window's position is that of its frame.
    move(available.x() + (available.width() - frame.width()) / 2,
         available.y() + (available.height() - frame.height()) / 2);
}

void TForm::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        centreOnScreen();
    }
    QWidget::showEvent(event);
}

bool TForm::event(QEvent* event) {
    // The frame's size is known only once a window manager has framed the
    // window; centre once more then, so that the frame, not the client area,
    // stands in the middle.
    if (event->type() == QEvent::WindowActivate && !framed_) {
        framed_ = true;
        if (frameGeometry().size() != size()) {
            centreOnScreen();
        }
    }
    return QWidget::event(event);
}
