#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "address_field.h"
#include "step_repeat.h"

// One of the field's two step buttons. It never takes the focus; it reports
// each step it takes and the press that starts a hold.
class StepButton : public QWidget {
    Q_OBJECT

public:
    using Direction = vorl::StepDirection;

    StepButton(Direction direction, QWidget* parent);

    Direction direction() const { return direction_; }

    // Ends a hold whose release will not come to this button: no further step.
    void cancelHold();

    // One step, as a click takes, for whoever presses the button without a
    // mouse.
    void stepOnce();

signals:
    void pressed();
    void stepped();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void onBeat();
    void scheduleNextBeat();

    Direction direction_;
    vorl::StepRepeat repeat_;
    QTimer beatTimer_;
    QElapsedTimer clock_;
    bool pointerOver_ = false;
};
