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

std::vector<TitleBarButton*> makeSide(const std::vector<WindowButton>& kinds, QWidget* bar) {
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

// A line one pixel wide along the inside of each edge, whole pixels at any
// scale: a drawn rectangle's edge would straddle two.
void strokeInside(QPainter& painter, const QRect& area, const QColor& colour) {
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), colour);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), colour);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), colour);
}

int widthOf(const std::vector<TitleBarButton*>& buttons) {
    int width = 0;
    for (const TitleBarButton* button : buttons) {
        width += button->width() + kButtonSpace;
    }
    return buttons.empty() ? 0 : kEdgeSpace + width - kButtonSpace;
}

}  // namespace

WindowTitleBar::WindowTitleBar(const TitleBarSettings& settings, const TitleBarWindowSystem& system, QWidget* window)
    : QWidget(window), settings_(settings), system_(system) {
    setObjectName(QStringLiteral("TitleBar"));
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(kHeight);
    // The desktop's own face for titles, not the window's design face.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    setFont(titleFont);
    makeButtons(settings.buttons);
    // The title is the window's caption, read where it is drawn; the outline
    // runs round the window's own surface.
    window->installEventFilter(this);
}

void WindowTitleBar::follow(const TitleBarSettings& settings) {
    if (settings.buttons != settings_.buttons) {
        for (auto* side : {&left_, &right_}) {
            for (TitleBarButton* button : *side) {
                delete button;
            }
            side->clear();
        }
        makeButtons(settings.buttons);
        placeButtons();
        for (auto* side : {&left_, &right_}) {
            for (TitleBarButton* button : *side) {
                button->show();
            }
        }
        // The title may stand elsewhere, clear of the new buttons.
        update();
    }
    settings_ = settings;
}

void WindowTitleBar::makeButtons(const WindowButtonLayout& layout) {
    left_ = makeSide(layout.left, this);
    right_ = makeSide(layout.right, this);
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
    if (watched == window()) {
        if (event->type() == QEvent::WindowTitleChange) {
            update();
        } else if (event->type() == QEvent::Paint) {
            // Drawn as the window's own paint begins, over its ground and
            // under its controls, none of which reaches its edge.
            drawOutline(window());
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window's ground shows through the client area up to its edge; the
// outline marks where the window ends on a ground of the same colour. The
// painter keeps to the part of the window being painted.
void WindowTitleBar::drawOutline(QWidget* window) {
    QPainter painter(window);
    strokeInside(painter, window->rect(), titleBarLook(palette(), isActiveWindow()).outline);
}

void WindowTitleBar::paintEvent(QPaintEvent*) {
    const TitleBarLook look = titleBarLook(palette(), isActiveWindow());
    QPainter painter(this);
    painter.fillRect(rect(), look.background);
    painter.fillRect(QRect(0, height() - 1, width(), 1), look.edge);
    // The outline's part along the bar's top and sides, which covers the
    // window's: the rectangle runs on below the bar, out of its sight.
    strokeInside(painter, rect().adjusted(0, 0, 0, 1), look.outline);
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
    const QPoint at = event->scenePosition().toPoint();
    switch (event->button()) {
        case Qt::LeftButton:
            startMove(event);
            break;
        case Qt::RightButton:
            openMenu(at);
            break;
        case Qt::MiddleButton:
            act(settings_.middleClick, TitleBarGesture::MiddleClick, at);
            break;
        default:
            break;
    }
}

void WindowTitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        act(settings_.doubleClick, TitleBarGesture::DoubleClick, event->scenePosition().toPoint());
    }
}

void WindowTitleBar::act(TitleBarAction action, TitleBarGesture gesture, const QPoint& at) {
    switch (action) {
        case TitleBarAction::Minimise:
            window()->showMinimized();
            break;
        case TitleBarAction::Lower:
            if (system_.lower != nullptr) {
                system_.lower(window(), gesture);
            }
            break;
        case TitleBarAction::Menu:
            openMenu(at);
            break;
        case TitleBarAction::None:
            break;
    }
}

void WindowTitleBar::openMenu(const QPoint& at) {
    if (system_.openWindowMenu != nullptr) {
        system_.openWindowMenu(window(), at);
    }
}

// The compositor moves the window from the press it is told of; it must be
// asked while the press is the latest input.
void WindowTitleBar::startMove(QMouseEvent* press) {
    QWindow* handle = window()->windowHandle();
    if (handle == nullptr || !handle->startSystemMove()) {
        return;
    }
    // The compositor takes the button's release, and Qt 6.4 never tells the
    // window: the press's hold on the bar would stay, and the controls would
    // hear nothing of the pointer, hover and all, until the next press.
    // Where Qt releases the button itself, this release finds no press left.
    QCoreApplication::postEvent(
        handle, new QMouseEvent(QEvent::MouseButtonRelease, press->scenePosition(), press->scenePosition(),
                                press->globalPosition(), press->button(), press->buttons() & ~press->button(),
                                press->modifiers()));
}

}  // namespace vorl::ui
