#include "window_title_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "title_bar_button.h"
#include "title_bar_look.h"

namespace vorl::ui {
namespace {

// From the ends of the bar to the first button, and between buttons.
constexpr int kEdgeSpace = 7;
constexpr int kButtonSpace = 10;
// Clear of the buttons on either side of the title.
constexpr int kTitleSpace = 12;

std::vector<TitleBarButton*> makeButtons(const std::vector<WindowButton>& kinds, QWidget* bar) {
    std::vector<TitleBarButton*> buttons;
    for (WindowButton kind : kinds) {
        auto* button = new TitleBarButton(kind, bar);
        QWidget* window = bar->window();
        if (kind == WindowButton::Close) {
            // As the desktop closes a window: the window may still refuse.
            QObject::connect(button, &QAbstractButton::clicked, window, &QWidget::close);
        } else {
            QObject::connect(button, &QAbstractButton::clicked, window, &QWidget::showMinimized);
        }
        buttons.push_back(button);
    }
    return buttons;
}

int widthOf(const std::vector<TitleBarButton*>& buttons) {
    int width = 0;
    for (const TitleBarButton* button : buttons) {
        width += button->width() + kButtonSpace;
    }
    return buttons.empty() ? 0 : kEdgeSpace + width - kButtonSpace;
}

}  // namespace

WindowTitleBar::WindowTitleBar(const WindowButtonLayout& layout, QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("TitleBar"));
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(kHeight);
    // The desktop's own face for titles, not the window's design face.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    setFont(titleFont);
    left_ = makeButtons(layout.left, this);
    right_ = makeButtons(layout.right, this);
    // The title is the window's caption, read where it is drawn.
    window->installEventFilter(this);
}

void WindowTitleBar::placeButtons() {
    int x = kEdgeSpace;
    for (TitleBarButton* button : left_) {
        button->move(x, (height() - button->height()) / 2);
        x += button->width() + kButtonSpace;
    }
    x = width() - kEdgeSpace;
    for (auto button = right_.rbegin(); button != right_.rend(); ++button) {
        x -= (*button)->width();
        (*button)->move(x, (height() - (*button)->height()) / 2);
        x -= kButtonSpace;
    }
}

bool WindowTitleBar::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            placeButtons();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // The window passes these on to its children, but repaints them
            // only where the palette differs between the states; the buttons
            // take their look from the window's state too.
            update();
            for (const auto* side : {&left_, &right_}) {
                for (TitleBarButton* button : *side) {
                    button->update();
                }
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool WindowTitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowTitleChange) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void WindowTitleBar::paintEvent(QPaintEvent*) {
    const TitleBarLook look = titleBarLook(palette(), isActiveWindow());
    QPainter painter(this);
    painter.fillRect(rect(), look.background);
    painter.fillRect(QRect(0, height() - 1, width(), 1), look.edge);
    // Centred on the whole bar, as GNOME centres titles, clear of the
    // buttons on the wider side.
    const int side = std::max(widthOf(left_), widthOf(right_)) + kTitleSpace;
    const QRect titleArea = rect().adjusted(side, 0, -side, -1);
    const QString title = fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, titleArea.width());
    painter.setPen(look.ink);
    painter.drawText(titleArea, Qt::AlignCenter | Qt::TextSingleLine, title);
}

void WindowTitleBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    QWindow* handle = window()->windowHandle();
    // The compositor moves the window from the press it is told of; it must
    // be asked while the press is the latest input.
    if (event->button() == Qt::LeftButton && handle != nullptr) {
        handle->startSystemMove();
    }
}

void WindowTitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // Desktops maximise on a double click; this window has a fixed size.
    event->accept();
}

}  // namespace vorl::ui
