/*
 * Maps an action name to an enum value by exact, case-sensitive comparison; anything else, the
 * empty name included, falls through to None.
 */
#include "title_bar_actions.h"

namespace vorl {

TitleBarAction readTitleBarAction(std::string_view action) {
    if (action == "minimize") {
        return TitleBarAction::Minimise;
    }
    if (action == "lower") {
        return TitleBarAction::Lower;
    }
    if (action == "menu") {
        return TitleBarAction::Menu;
    }
    return TitleBarAction::None;
}

}  // namespace vorl
