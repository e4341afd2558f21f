#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "address_sync.h"
#include "controls.h"
#include "glyphs.h"

namespace vorl::testing {

// A field that, like the real one, runs the change handling before a
// replacement returns; it records every replacement so tests can see what
// reached the field and in which order.
class FakeField : public AddressField {
public:
    std::string text() const override { return text_; }
    void replaceText(const std::string& text) override {
        text_ = text;
        replacements.push_back(text);
        if (onChange) {
            onChange();
        }
    }
    std::string text_ = "0";
    std::vector<std::string> replacements;
    std::function<void()> onChange;
};

class FakeBox : public SwitchBox {
public:
    bool isTicked() const override { return ticked; }
    void setTicked(bool value) override { ticked = value; }
    bool ticked = false;
};

class FakeDisplay : public SwitchDisplay {
public:
    void setCaption(const std::string& value) override { caption = value; }
    std::string caption{kDesignDisplayCaption};
};

// The window's controls without a window: field, sixteen boxes (box n at
// index n - 1) and two displays, wired like the real form.
struct FakeForm {
    FakeForm() {
        field.onChange = [this] { fieldTextChanged(controls); };
    }

    // The user's edit of the field: the text changes, then the handler runs.
    void typeText(const std::string& text) {
        if (text != field.text_) {
            field.replaceText(text);
        }
    }
    // The user's click on box n: it toggles, then the shared handler runs.
    void clickBox(int n) {
        boxes.at(n - 1).ticked = !boxes.at(n - 1).ticked;
        boxToggled(controls);
    }
    std::vector<int> tickedBoxes() const {
        std::vector<int> ticked;
        for (int n = 1; n <= kBitCount; ++n) {
            if (boxes.at(n - 1).ticked) {
                ticked.push_back(n);
            }
        }
        return ticked;
    }

    FakeField field;
    std::array<FakeBox, kBitCount> boxes{};
    std::array<FakeDisplay, kBankCount> displays{};
    AddressControls controls{
        field,
        {&boxes[0], &boxes[1], &boxes[2], &boxes[3], &boxes[4], &boxes[5], &boxes[6], &boxes[7], &boxes[8], &boxes[9],
         &boxes[10], &boxes[11], &boxes[12], &boxes[13], &boxes[14], &boxes[15]},
        {&displays[0], &displays[1]}};
};

}  // namespace vorl::testing
