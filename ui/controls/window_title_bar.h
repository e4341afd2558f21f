#pragma once

#include <QWidget>
#include <vector>

#include "window_buttons.h"

namespace vorl::ui {

class TitleBarButton;

// The window's own title bar, for desktops that leave it to the window: the
// window's caption in the middle, its buttons at the ends the desktop's layout
// names. A drag on it moves the window, through the window system; a double
// click does nothing, as the window has a fixed size; a right click does
// nothing either, as Qt offers no public way to open the desktop's window menu.
class WindowTitleBar : public QWidget {
public:
    // Its height, before any scale: as tall as GNOME's plain title bars.
    static constexpr int kHeight = 37;

    WindowTitleBar(const WindowButtonLayout& layout, QWidget* window);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void placeButtons();

    std::vector<TitleBarButton*> left_;
    std::vector<TitleBarButton*> right_;
};

}  // namespace vorl::ui
