#include "field_menu.h"

namespace vorl::oracle {

// One word a line, each named: clang-format leaves such a list as it is, so
// a changed word changes its own line and nothing else.
const FieldMenuWords kEnglishFieldMenu{
    .undo = "&Undo",
    .redo = "&Redo",
    .cut = "Cu&t",
    .copy = "&Copy",
    .paste = "&Paste",
    .erase = "Delete",
    .selectAll = "Select All",
};
const FieldMenuWords kGermanFieldMenu{
    .undo = "&Rückgängig",
    .redo = "Wieder&herstellen",
    .cut = "&Ausschneiden",
    .copy = "&Kopieren",
    .paste = "Einf&ügen",
    .erase = "Löschen",
    .selectAll = "Alles auswählen",
};
const FieldMenuWords kFrenchFieldMenu{
    .undo = "&Annuler",
    .redo = "&Rétablir",
    .cut = "Co&uper",
    .copy = "Cop&ier",
    .paste = "Co&ller",
    .erase = "Supprimer",
    .selectAll = "Tout sélectionner",
};

}  // namespace vorl::oracle
