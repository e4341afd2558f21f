#pragma once

#include <functional>

class QWidget;

// Tests count the address field's refusals by replacing its beep. Declared
// apart from TSpinEdit, so that a test that includes this only to count beeps
// is not rebuilt when the field's class changes. False when the widget is no
// address field.
bool replaceFieldBeep(QWidget* field, std::function<void()> beep);
