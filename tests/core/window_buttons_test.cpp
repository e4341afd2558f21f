#include "window_buttons.h"

#include <gtest/gtest.h>

#include <string>

namespace vorl {
namespace {

constexpr WindowButton kClose = WindowButton::Close;
constexpr WindowButton kMinimise = WindowButton::Minimise;

TEST(WindowButtons, ReadAsTheDesktopLaysThemOut) {
    struct Case {
        std::string layout;
        WindowButtonLayout expected;
    };
    const Case cases[] = {
        // GNOME's own default, and the layouts its settings offer.
        {"appmenu:close", {{}, {kClose}}},
        {"appmenu:minimize,maximize,close", {{}, {kMinimise, kClose}}},
        {"close,minimize,maximize:", {{kClose, kMinimise}, {}}},
        {"close:appmenu", {{kClose}, {}}},
        // Apart, and in the user's order.
        {"minimize:close", {{kMinimise}, {kClose}}},
        {":close,minimize", {{}, {kClose, kMinimise}}},
        // GTK reads a layout without a colon as the left side alone.
        {"close,minimize", {{kClose, kMinimise}, {}}},
        // Names of other buttons, spacers, unknown names and empty entries.
        {"icon,menu:spacer,minimize,,bogus,close", {{}, {kMinimise, kClose}}},
        // A name given twice counts where it first stands.
        {"close:minimize,close,minimize", {{kClose}, {kMinimise}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readWindowButtonLayout(c.layout), c.expected) << '"' << c.layout << '"';
    }
    EXPECT_EQ(readWindowButtonLayout(kDefaultWindowButtonLayout), (WindowButtonLayout{{}, {kClose}}));
}

// The layout is the desktop's for every window; one that names no close
// button must not leave this window with nothing to close it by the mouse.
TEST(WindowButtons, CloseIsNeverLeftOut) {
    for (const std::string layout : {"", ":", "appmenu:", "minimize:", ":minimize,maximize", "menu"}) {
        const WindowButtonLayout read = readWindowButtonLayout(layout);
        ASSERT_FALSE(read.right.empty()) << '"' << layout << '"';
        EXPECT_EQ(read.right.back(), kClose) << '"' << layout << '"';
    }
    EXPECT_EQ(readWindowButtonLayout("minimize:"), (WindowButtonLayout{{kMinimise}, {kClose}}));
}

}  // namespace
}  // namespace vorl
