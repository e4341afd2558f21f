/*
 * Turns the left mouse button's press, hold and release into steps. StepRepeat decides when a step
 * is due; the button feeds it times from one running clock and whether the pointer is over it. A
 * single-shot timer wakes the button for each beat, and each beat schedules the next until the
 * hold ends.
 */
#include "step_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

constexpr int kTriangleRows = 4;  // 7 pixels wide at its base

}  // namespace

StepButton::StepButton(Direction direction, QWidget* parent) : QWidget(parent), direction_(direction) {
    setFocusPolicy(Qt::NoFocus);
    // Presses of other buttons, which it ignores, must not reach the field
    // either: there they would take the focus.
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every beat works out its own delay, so the timer must not repeat by itself.
    beatTimer_.setSingleShot(true);
    beatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&beatTimer_, &QTimer::timeout, this, &StepButton::onBeat);
    clock_.start();
}

void StepButton::cancelHold() {
    beatTimer_.stop();
    repeat_.cancel();
    pointerOver_ = false;
    update();
}

bool StepButton::event(QEvent* event) {
    switch (event->type()) {
        // Each of these can swallow the release, and a hold left running
        // would keep stepping with no button held.
        case QEvent::UngrabMouse:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            cancelHold();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void StepButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // The button rises while the pointer is dragged off it, although the hold goes on.
    const bool sunken = repeat_.isHeld() && pointerOver_;
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.fillRect(rect(), palette().color(QPalette::Button));
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);

    // Drawn row by row so the small triangle stays crisp at any scale factor.
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const int centreX = width() / 2 + (sunken ? 1 : 0);
    const int top = (height() - kTriangleRows) / 2 + (sunken ? 1 : 0);
    for (int row = 0; row < kTriangleRows; ++row) {
        // Up gives half widths 0, 1, 2, 3, so rows of 1, 3, 5 and 7 pixels; Down runs the other
        // way.
        const int halfWidth = direction_ == Direction::Up ? row : kTriangleRows - 1 - row;
        painter.fillRect(centreX - halfWidth, top + row, 2 * halfWidth + 1, 1, ink);
    }
}

void StepButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Directly connected listeners finish before the clock is read below, so their work does not
    // count towards the hold.
    emit pressed();
    pointerOver_ = true;
    repeat_.press(clock_.elapsed());
    scheduleNextBeat();
    update();
}

void StepButton::mouseMoveEvent(QMouseEvent* event) {
    const bool over = rect().contains(event->position().toPoint());
    if (over != pointerOver_) {
        pointerOver_ = over;
        update();
    }
}

void StepButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    beatTimer_.stop();
    const bool step = repeat_.release(rect().contains(event->position().toPoint()));
    pointerOver_ = false;
    update();
    // Emitted last, so listeners find the timer stopped and the button drawn as raised.
    if (step) {
        emit stepped();
    }
}

void StepButton::onBeat() {
    if (repeat_.beat(clock_.elapsed(), pointerOver_)) {
        emit stepped();
    }
    scheduleNextBeat();
}

void StepButton::scheduleNextBeat() {
    if (const auto next = repeat_.nextBeat()) {
        // The next beat is a time on clock_, not a delay: due at 500 with the clock at 480, it
        // waits 20 ms. One already overdue is clamped to 0, as a timer takes no negative interval.
        beatTimer_.start(static_cast<int>(std::max<qint64>(0, *next - clock_.elapsed())));
    }
}

void StepButton::stepOnce() {
    emit stepped();
}
