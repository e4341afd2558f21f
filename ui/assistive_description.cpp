#include "assistive_description.h"

#include "address_field.h"
#include "assistive_text.h"
#include "bit_table.h"
#include "main.h"
#include "spoken_notice.h"

namespace {

QString words(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The boxes have no caption, yet assistive tools must still say which switch
// of which bank each one is. Names carry no caption's colon: the field is
// named outright rather than by the label beside it, which screen readers
// would speak colon and all. The pictures name themselves from their frame
// and what they show.
void describeForAssistiveTools(TMainForm& form) {
    form.EdtValue->setAccessibleName(QStringLiteral("Address"));
    const auto boxes = boxesOf(form);
    for (const vorl::BitSlot& slot : vorl::kBitTable) {
        TCheckBox* box = boxes.at(static_cast<std::size_t>(slot.box - 1));
        box->setAccessibleName(words(vorl::switchName(slot)));
        box->setAccessibleDescription(words(vorl::switchDescription(slot)));
        box->parentWidget()->setAccessibleName(words(vorl::bankName(slot.bank)));
    }

    // A listener on a box hears it ticked, but not the address it made.
    // Connected after the handler, so the field already reads the new sum.
    auto* notice = new SpokenNotice(&form);
    for (TCheckBox* box : boxes) {
        QObject::connect(box, &TCheckBox::OnClick, notice,
                         [&form, notice] { notice->say(words(vorl::addressWords(vorl::fieldValue(*form.EdtValue)))); });
    }
}
