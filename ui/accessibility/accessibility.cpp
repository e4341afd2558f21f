/*
 * Supplies Qt with accessible interfaces for the program's own widgets, and stands in front of the
 * update handler to hold back some text events. Qt asks createInterface for an object's interface
 * and hands each update to filterUpdate, which drops it or passes it to forward.
 */
#include "accessibility.h"

#include <QAccessible>

#include "TForm.h"
#include "TGroupBox.h"
#include "TSpinEdit.h"
#include "TSwitchDisplay.h"
#include "bank_accessible.h"
#include "field_accessible.h"
#include "spoken_notice.h"
#include "spoken_notice_accessible.h"
#include "step_button.h"
#include "step_button_accessible.h"

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;

void filterUpdate(QAccessibleEvent* event);

void forward(QAccessibleEvent* event) {
    if (nextHandler != nullptr) {
        nextHandler(event);
        return;
    }
    // With no handler installed, Qt hands the event to the platform bridge;
    // step aside for the one event.
    QAccessible::installUpdateHandler(nullptr);
    // With the filter still installed, this call would come straight back to filterUpdate and
    // never end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filterUpdate);
}

void filterUpdate(QAccessibleEvent* event) {
    if (isReplacedFieldTextEvent(event)) {
        return;
    }
    forward(event);
}

// A null result leaves the object to Qt's other factories.
QAccessibleInterface* createInterface(const QString&, QObject* object) {
    if (auto* field = qobject_cast<TSpinEdit*>(object)) {
        return new FieldAccessible(field);
    }
    if (auto* button = qobject_cast<StepButton*>(object)) {
        return new StepButtonAccessible(button);
    }
    if (auto* notice = qobject_cast<SpokenNotice*>(object)) {
        return new SpokenNoticeAccessible(notice);
    }
    if (!object->isWidgetType()) {
        return nullptr;
    }
    // TForm declares no Q_OBJECT, which qobject_cast needs, so dynamic_cast tells the widgets
    // below apart.
    auto* widget = static_cast<QWidget*>(object);
    // A plain widget would be a filler; a frame is what screen readers read
    // the title of.
    if (auto* form = dynamic_cast<TForm*>(widget); form != nullptr && form->isWindow()) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* bank = dynamic_cast<TGroupBox*>(widget)) {
        return new BankAccessible(bank);
    }
    if (auto* picture = dynamic_cast<TSwitchDisplay*>(widget)) {
        return new PictureAccessible(picture);
    }
    return nullptr;
}

}  // namespace

void installAccessibleUpdateFilter() {
    // Call this once: a second call would store filterUpdate as its own next handler, and forward
    // would recurse without end.
    nextHandler = QAccessible::installUpdateHandler(&filterUpdate);
}

void installAccessibility() {
    QAccessible::installFactory(&createInterface);
    installAccessibleUpdateFilter();
}
