#pragma once

#include <QWidget>
#include <vector>

#include "title_bar_actions.h"

namespace vorl::ui {

class TitleBarButton;

// The clicks on a title bar whose action the desktop sets.
enum class TitleBarGesture { DoubleClick, MiddleClick };

// What only the window system does for the window's own title bar. Each is
// asked while the press that calls for it is being handled: a compositor
// takes a request only with the latest press. Either may be null, and then
// that click does nothing.
struct TitleBarWindowSystem {
    // Opens the window system's menu for the window, at a point of the window.
    void (*openWindowMenu)(QWidget* window, const QPoint& at) = nullptr;
    // Puts the window below the others, as the desktop does for the gesture
    // its settings tie to lowering.
    void (*lower)(QWidget* window, TitleBarGesture gesture) = nullptr;
};

// The window's own title bar, for desktops that leave it to the window: the
// window's caption in the middle, its buttons at the ends the desktop's layout
// names, a thin outline round the whole window. A drag on it moves the window,
// through the window system; a right click opens the window system's menu; a
// double or a middle click does what the desktop sets for it, of what a
// window of fixed size can do.
class WindowTitleBar : public QWidget {
public:
    // Its height, before any scale: as tall as GNOME's plain title bars.
    static constexpr int kHeight = 37;

    WindowTitleBar(const TitleBarSettings& settings, const TitleBarWindowSystem& system, QWidget* window);

    // The desktop's settings changed: the buttons are made anew where their
    // layout did.
    void follow(const TitleBarSettings& settings);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void makeButtons(const WindowButtonLayout& layout);
    void placeButtons();
    void act(TitleBarAction action, TitleBarGesture gesture, const QPoint& at);
    void openMenu(const QPoint& at);
    void startMove(QMouseEvent* press);
    void drawOutline(QWidget* window);

    TitleBarSettings settings_;
    TitleBarWindowSystem system_;
    std::vector<TitleBarButton*> left_;
    std::vector<TitleBarButton*> right_;
};

}  // namespace vorl::ui
