#pragma once

#include <string_view>
#include <vector>

namespace vorl {

// The buttons a title bar drawn by the window itself offers. The window has a
// fixed size, so there is no maximise.
enum class WindowButton { Minimise, Close };

// Which buttons stand at each end of the title bar, each list in order from
// left to right.
struct WindowButtonLayout {
    std::vector<WindowButton> left;
    std::vector<WindowButton> right;

    bool operator==(const WindowButtonLayout&) const = default;
};

// The layout GNOME uses unless the user changed it: close alone, on the right.
inline constexpr std::string_view kDefaultWindowButtonLayout = "appmenu:close";

// Reads a desktop's button layout as GNOME writes it
// (org.gnome.desktop.wm.preferences button-layout): the names left of the
// colon stand on the left, those after it on the right, each list separated
// by commas ("appmenu:minimize,close"). Names of buttons this window lacks
// (maximize, appmenu, menu, icon, spacer) and unknown ones are passed over,
// and a name given twice counts once. A layout that leaves out close still
// gets it, at the right end: a window the mouse cannot close is no choice
// the user made on purpose, and the layout is shared by every window.
WindowButtonLayout readWindowButtonLayout(std::string_view layout);

}  // namespace vorl
