#pragma once

#include <array>

#include "TCheckBox.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TSpinEdit.h"
#include "TSwitchDisplay.h"

// The program's one window. Its controls are created from the layout table
// and owned by the window; the two handlers hand the work to the address core.
class TMainForm : public TForm {
public:
    explicit TMainForm(QWidget* parent = nullptr);

    TSpinEdit* EdtValue = nullptr;
    TLabel* Label3 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TSwitchDisplay* LbDisp1 = nullptr;
    TCheckBox* Cb1 = nullptr;
    TCheckBox* Cb2 = nullptr;
    TCheckBox* Cb3 = nullptr;
    TCheckBox* Cb4 = nullptr;
    TCheckBox* Cb5 = nullptr;
    TCheckBox* Cb6 = nullptr;
    TCheckBox* Cb7 = nullptr;
    TCheckBox* Cb8 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TSwitchDisplay* LbDisp2 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TCheckBox* Cb9 = nullptr;
    TCheckBox* Cb10 = nullptr;
    TCheckBox* Cb11 = nullptr;
    TCheckBox* Cb12 = nullptr;
    TCheckBox* Cb13 = nullptr;
    TCheckBox* Cb14 = nullptr;
    TCheckBox* Cb15 = nullptr;
    TCheckBox* Cb16 = nullptr;

    void Cb1Click(QObject* Sender);
    void EdtValueChange(QObject* Sender);
};

// The boxes by number: Cb1 first, Cb16 last.
std::array<TCheckBox*, 16> boxesOf(const TMainForm& form);
