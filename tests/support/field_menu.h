#pragma once

#include <array>

// The field's context menu as a user reads it in each language the tests
// run in: its items' words, mnemonics marked with &, without the shortcut
// beside them. They are Qt's words, from Qt's translations; written here as
// the menu shows them, apart from Qt, so that a translation in the wrong
// language, or none, fails.
namespace vorl::oracle {

struct FieldMenuWords {
    const char* undo;
    const char* redo;
    const char* cut;
    const char* copy;
    const char* paste;
    const char* erase;  // "Delete"
    const char* selectAll;

    // In the menu's order.
    std::array<const char*, 7> items() const { return {undo, redo, cut, copy, paste, erase, selectAll}; }
};

extern const FieldMenuWords kEnglishFieldMenu;
extern const FieldMenuWords kGermanFieldMenu;
extern const FieldMenuWords kFrenchFieldMenu;

}  // namespace vorl::oracle
