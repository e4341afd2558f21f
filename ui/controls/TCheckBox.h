#pragma once

#include <QCheckBox>

#include "controls.h"

// A two-state box without caption. OnClick runs for the user's toggles only
// (mouse or space bar), never when the program sets the box.
class TCheckBox : public QCheckBox, public vorl::SwitchBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget* parent = nullptr);

    bool isTicked() const override { return isChecked(); }
    void setTicked(bool ticked) override { setChecked(ticked); }

signals:
    void OnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void focusNeighbour(int offset);
};
