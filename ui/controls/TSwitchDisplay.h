#pragma once

#include <string>

#include "TLabel.h"
#include "controls.h"
#include "glyph_stamps.h"

// The large picture of one bank's switches, in its own bold face. Every
// character stands centred in a cell of fixed width (vorl::kGlyphCellPixels),
// so glyph k of the picture lies under box k whatever the face's advance
// widths are.
class TSwitchDisplay : public TLabel, public vorl::SwitchDisplay {
public:
    explicit TSwitchDisplay(QWidget* parent = nullptr);

    using TLabel::setCaption;
    void setCaption(const std::string& caption) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphStamps stamps_;
};
