#include "assistive_description.h"

#include "TCheckBox.h"
#include "TGroupBox.h"
#include "TSpinEdit.h"
#include "address_field.h"
#include "assistive_text.h"
#include "assistive_words.h"
#include "bit_table.h"
#include "field_accessible.h"
#include "spoken_notice.h"

namespace {

QString nameOfCaption(const QString& caption) {
    return QString::fromStdString(vorl::captionName(caption.toStdString()));
}

}  // namespace

// The boxes have no caption, yet assistive tools must still say which switch
// of which bank each one is. Names come from the captions without their colon:
// the field is named outright rather than by the label beside it, which screen
// readers would speak colon and all. The pictures name themselves from their
// frame and what they show.
void describeForAssistiveTools(const AssistedControls& controls) {
    TSpinEdit* field = controls.field;
    const QString fieldName = nameOfCaption(controls.fieldCaption);
    field->setAccessibleName(fieldName);
    QObject::connect(field, &TSpinEdit::textReplaced, field, [field](const QString& before, const QString& after) {
        notifyFieldTextChange(field, before, after);
    });
    for (const vorl::BitSlot& slot : vorl::kBitTable) {
        TCheckBox* box = controls.boxes.at(static_cast<std::size_t>(slot.box - 1));
        auto* bank = static_cast<TGroupBox*>(box->parentWidget());
        const QString bankName = nameOfCaption(bank->title());
        bank->setAccessibleName(bankName);
        box->setAccessibleName(switchName(bankName, slot));
        box->setAccessibleDescription(switchDescription(slot));
    }

    // A listener on a box hears it ticked, but not the address it made.
    // Connected after the handler, so the field already reads the new sum.
    auto* notice = new SpokenNotice(controls.window);
    for (TCheckBox* box : controls.boxes) {
        QObject::connect(box, &TCheckBox::OnClick, notice, [field, notice, fieldName] {
            notice->say(addressWords(fieldName, vorl::fieldValue(*field)));
        });
    }
}
