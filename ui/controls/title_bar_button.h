#pragma once

#include <QAbstractButton>

#include "window_buttons.h"

namespace vorl::ui {

// A button of the window's own title bar: a round face with its glyph drawn
// as lines, so that it stays sharp at any scale. Like the desktop's title bar
// buttons it never takes the keyboard focus.
class TitleBarButton : public QAbstractButton {
public:
    TitleBarButton(WindowButton kind, QWidget* parent);

    WindowButton kind() const { return kind_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowButton kind_;
};

}  // namespace vorl::ui
