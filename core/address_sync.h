#pragma once

#include "controls.h"

namespace vorl {

// The field's text changed: bring both displays and all boxes in line with it.
void fieldTextChanged(AddressControls& controls);

// The user toggled a box: write the sum of all boxes into the field.
void boxToggled(AddressControls& controls);

}  // namespace vorl
