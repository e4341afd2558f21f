/*
 * Gathers the form's controls into one struct and passes it to the address core when a box or the
 * field changes.
 */
#include "main.h"

#include <algorithm>

#include "address_sync.h"
#include "main_window.h"

namespace {

vorl::AddressControls controlsOf(TMainForm& form) {
    vorl::AddressControls controls{*form.EdtValue, {}, {form.LbDisp1, form.LbDisp2}};
    // Order is kept: index 0 is Cb1, index 15 is Cb16.
    std::ranges::copy(boxesOf(form), controls.boxes.begin());
    return controls;
}

}  // namespace

std::array<TCheckBox*, 16> boxesOf(const TMainForm& form) {
    return {form.Cb1, form.Cb2,  form.Cb3,  form.Cb4,  form.Cb5,  form.Cb6,  form.Cb7,  form.Cb8,
            form.Cb9, form.Cb10, form.Cb11, form.Cb12, form.Cb13, form.Cb14, form.Cb15, form.Cb16};
}

std::unique_ptr<TForm> createMainForm() {
    return std::make_unique<TMainForm>();
}

// Serves all sixteen boxes: the sender goes unused, as the core gets the whole set.
void TMainForm::Cb1Click(QObject*) {
    vorl::AddressControls controls = controlsOf(*this);
    vorl::boxToggled(controls);
}

void TMainForm::EdtValueChange(QObject*) {
    vorl::AddressControls controls = controlsOf(*this);
    vorl::fieldTextChanged(controls);
}
