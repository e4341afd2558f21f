#pragma once

#include "controls.h"

namespace vorl {

// The field's text changed: bring both displays and all boxes in line with it.
void EdtValueChange(AddressControls& controls);

// The user toggled a box: write the sum of all boxes into the field.
void Cb1Click(AddressControls& controls);

}  // namespace vorl
