#pragma once

#include <array>

// The field's context menu as Qt words it: Qt's source texts for its items,
// which Qt's translations turn into the user's language.
namespace vorl::oracle {

inline constexpr const char* kFieldMenuContext = "QWidgetTextControl";

inline constexpr std::array<const char*, 7> kFieldMenuItems{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                                            "&Paste", "Delete", "Select All"};

}  // namespace vorl::oracle
