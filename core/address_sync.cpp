#include "address_sync.h"

#include <algorithm>

#include "address_field.h"
#include "field_limits.h"
#include "glyphs.h"

namespace vorl {
namespace {

void writeBoxesSum(AddressControls& controls);

std::uint16_t lowBits(std::int32_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value));
}

SwitchBox& boxOf(AddressControls& controls, const BitSlot& slot) {
    return *controls.boxes.at(static_cast<std::size_t>(slot.box - 1));
}

void showPattern(AddressControls& controls, std::uint16_t pattern) {
    for (int bank = 1; bank <= kBankCount; ++bank) {
        controls.displays.at(static_cast<std::size_t>(bank - 1))->setCaption(displayText(bank, pattern));
    }
    bool anyBoxChanged = false;
    for (const BitSlot& slot : kBitTable) {
        SwitchBox& box = boxOf(controls, slot);
        const bool ticked = isSet(pattern, slot);
        if (box.isTicked() != ticked) {
            box.setTicked(ticked);
            anyBoxChanged = true;
        }
    }
    // Only the whole row is written back, never a partial sum; when nothing
    // changed, the text the user typed (007, 65536 over 0) stays as typed.
    if (anyBoxChanged) {
        writeBoxesSum(controls);
    }
}

void writeBoxesSum(AddressControls& controls) {
    std::int64_t sum = 0;
    for (const BitSlot& slot : kBitTable) {
        if (boxOf(controls, slot).isTicked()) {
            sum += slot.weight;
        }
    }
    // An unchanged text raises no change notification, so the boxes would be
    // left above the limit (a tick past it) unless they are set here.
    if (!writeFieldValue(controls.field, sum)) {
        showPattern(controls, static_cast<std::uint16_t>(std::min<std::int64_t>(sum, kMaxValue)));
    }
}

}  // namespace

void fieldTextChanged(AddressControls& controls) {
    showPattern(controls, lowBits(fieldValue(controls.field)));
}

void boxToggled(AddressControls& controls) {
    writeBoxesSum(controls);
}

}  // namespace vorl
