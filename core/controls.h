#pragma once

#include <array>
#include <string>

#include "bit_table.h"

namespace vorl {

// The few control operations the address logic needs. The window plugs its
// widgets in; tests plug in plain recording fakes.

class AddressField {
public:
    virtual ~AddressField() = default;
    virtual std::string text() const = 0;
    // Must run the field's change handling before it returns: the handlers
    // nest, and callers rely on the field being in line when this is done.
    virtual void replaceText(const std::string& text) = 0;
};

class SwitchBox {
public:
    virtual ~SwitchBox() = default;
    virtual bool isTicked() const = 0;
    // Must not run the box's click handling, or a half-set row would reach
    // the field.
    virtual void setTicked(bool ticked) = 0;
};

class SwitchDisplay {
public:
    virtual ~SwitchDisplay() = default;
    virtual void setCaption(const std::string& caption) = 0;
};

struct AddressControls {
    AddressField& field;
    std::array<SwitchBox*, kBitCount> boxes;          // boxes[n - 1] is box n
    std::array<SwitchDisplay*, kBankCount> displays;  // displays[k - 1] shows bank k
};

}  // namespace vorl
