#include "title_bar_actions.h"

#include <gtest/gtest.h>

#include <string>

namespace vorl {
namespace {

// Every action GNOME's settings offer for a title bar click, and names they
// do not: a window of fixed size can only be minimised, lowered or given its
// menu.
TEST(TitleBarActions, ReadAsGnomeNamesThem) {
    const struct {
        std::string name;
        TitleBarAction expected;
    } cases[] = {
        {"minimize", TitleBarAction::Minimise},
        {"lower", TitleBarAction::Lower},
        {"menu", TitleBarAction::Menu},
        {"none", TitleBarAction::None},
        {"toggle-maximize", TitleBarAction::None},
        {"toggle-maximize-horizontally", TitleBarAction::None},
        {"toggle-maximize-vertically", TitleBarAction::None},
        {"toggle-shade", TitleBarAction::None},
        {"", TitleBarAction::None},
        {"Menu", TitleBarAction::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readTitleBarAction(c.name), c.expected) << '"' << c.name << '"';
    }
}

}  // namespace
}  // namespace vorl
