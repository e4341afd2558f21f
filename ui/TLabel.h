#pragma once

#include <QLabel>

#include "controls.h"

// A caption drawn on its parent's surface that sizes itself to its text. With a
// character cell set, every character is drawn centred in a cell of that
// width, so a picture of switches lines up with a row of boxes above it.
class TLabel : public QLabel, public vorl::SwitchDisplay {
public:
    explicit TLabel(QWidget* parent = nullptr);

    void setCaption(const std::string& caption) override;
    void setCaption(const QString& caption);
    void setCharacterCell(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellWidth_ = 0;
};
