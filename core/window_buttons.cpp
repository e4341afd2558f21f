/*
 * Parses a layout text into two button lists by cutting it at the first colon and reading the left
 * part before the right. Both passes check the same layout for duplicates, so a button named on
 * both sides stays on the left, where it was read first.
 */
#include "window_buttons.h"

#include <algorithm>
#include <optional>

namespace vorl {
namespace {

std::optional<WindowButton> buttonNamed(std::string_view name) {
    if (name == "close") {
        return WindowButton::Close;
    }
    if (name == "minimize") {
        return WindowButton::Minimise;
    }
    return std::nullopt;
}

bool contains(const WindowButtonLayout& layout, WindowButton button) {
    return std::ranges::find(layout.left, button) != layout.left.end() ||
           std::ranges::find(layout.right, button) != layout.right.end();
}

void readSide(std::string_view names, WindowButtonLayout& layout, std::vector<WindowButton>& side) {
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(','));
        // The extra one drops the comma; the minimum covers the last name, which has no comma
        // after it and would otherwise cut past the end.
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        const std::optional<WindowButton> button = buttonNamed(name);
        if (button && !contains(layout, *button)) {
            side.push_back(*button);
        }
    }
}

}  // namespace

WindowButtonLayout readWindowButtonLayout(std::string_view layout) {
    const std::size_t colon = layout.find(':');
    WindowButtonLayout buttons;
    // Without a colon the count is npos, so the whole text is read as the left side.
    readSide(layout.substr(0, colon), buttons, buttons.left);
    if (colon != std::string_view::npos) {
        readSide(layout.substr(colon + 1), buttons, buttons.right);
    }
    if (!contains(buttons, WindowButton::Close)) {
        buttons.right.push_back(WindowButton::Close);
    }
    return buttons;
}

}  // namespace vorl
