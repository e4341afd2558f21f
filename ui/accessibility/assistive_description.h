#pragma once

#include <QString>
#include <array>

class QWidget;
class TCheckBox;
class TSpinEdit;

// The controls whose captions say too little or nothing, and the caption that
// names the field.
struct AssistedControls {
    QWidget* window;
    TSpinEdit* field;
    QString fieldCaption;
    std::array<TCheckBox*, 16> boxes;  // Cb1 first, Cb16 last
};

// Names and descriptions that screen readers speak for those controls, and
// what they hear of the field's edits and of the address a box makes.
void describeForAssistiveTools(const AssistedControls& controls);
