#include "assistive_description.h"

#include "bit_table.h"
#include "main.h"

// The boxes have no caption, yet assistive tools must still say which switch
// and which bit each one is; the field is named by the label beside it.
void describeForAssistiveTools(TMainForm& form) {
    form.Label3->setBuddy(form.EdtValue);
    const auto boxes = boxesOf(form);
    for (const vorl::BitSlot& slot : vorl::kBitTable) {
        TCheckBox* box = boxes.at(static_cast<std::size_t>(slot.box - 1));
        box->setAccessibleName(QStringLiteral("Switch %1").arg(slot.position));
        box->setAccessibleDescription(QStringLiteral("Bit %1").arg(slot.bit));
    }
}
