#include "TForm.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "title_bar_maker.h"

namespace {

// A frame still being built can measure negative; only a finished one counts.
bool isFinished(const QMargins& frame) {
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

}  // namespace

// The fixed-size hint gives the window Windows' fixed frame, with no sizing
// border; other systems ignore it.
TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

TForm::~TForm() = default;

void TForm::setClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    // Equal minimum and maximum: the window manager offers no resizing.
    setFixedSize(width, height + titleBarHeight());
}

int TForm::titleBarHeight() const {
    return titleBar_ != nullptr ? titleBar_->height() : 0;
}

// Made once the controls all stand, before the window first shows: the title
// bar takes the top, and everything else moves down by its height, so that
// every control keeps its place within the client area.
void TForm::mountTitleBar() {
    titleBar_ = vorl::ui::makeTitleBar(this);
    if (titleBar_ == nullptr) {
        return;
    }
    const QPoint below(0, titleBar_->height());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != titleBar_ && !child->isWindow()) {
            child->move(child->pos() + below);
        }
    }
    const QSize client = clientSize_.isValid() ? clientSize_ : size();
    setClientSize(client.width(), client.height());
    titleBar_->setGeometry(0, 0, client.width(), titleBar_->height());
    titleBar_->show();
}

// Where the client area stands when the frame round it, of the given
// thickness, stands in the middle of the screen's available area. A window
// larger than that area keeps its title bar and close button on it, as
// Windows keeps them: the frame's top and right edges on the area's.
QPoint TForm::placedClientPosition(const QMargins& frame) const {
    const QRect available = (screen() != nullptr ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const int left = outer.width() <= available.width() ? available.x() + (available.width() - outer.width()) / 2
                                                        : available.x() + available.width() - outer.width();
    const int top = outer.height() <= available.height() ? available.y() + (available.height() - outer.height()) / 2
                                                         : available.y();
    return QPoint(left + frame.left(), top + frame.top());
}

// Runs each time the manager reports its frame, until it reports a finished
// one. Qt's own guess at the frame, from where the window sits in the
// manager's windows, is not used: it reads wrong while the manager is still
// moving the window into its frame.
void TForm::placeOnceFramed() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frameWatch_ == nullptr || !isFinished(frame)) {
        return;
    }
    windowHandle()->setPosition(placedClientPosition(frame));
    frameWatch_.reset();
}

void TForm::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        mountTitleBar();
        // Unframed as yet: place the client area now, and the frame once a
        // window manager reports one. Without a manager, or with one that
        // never reports its frame, the client area stays where it was put.
        windowHandle()->setPosition(placedClientPosition(QMargins()));
        frameWatch_ = vorl::ui::watchFrame(this, [this] { placeOnceFramed(); });
    }
    QWidget::showEvent(event);
}

// Shift+F10 is the keyboard's other context-menu key, on Windows as on GNOME
// and KDE, and the only one on keyboards without a Menu key; Qt turns only
// the Menu key into a request for a context menu. The request goes to the
// window, as the Menu key's does, and the window hands it to the focused
// control. Keys a control takes itself never come here.
void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() != QKeyCombination(Qt::ShiftModifier, Qt::Key_F10) || windowHandle() == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint(), event->modifiers());
    QCoreApplication::sendEvent(windowHandle(), &request);
}
