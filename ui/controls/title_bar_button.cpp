#include "title_bar_button.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "title_bar_look.h"

namespace vorl::ui {
namespace {

// GNOME's window buttons: a circle of 24 pixels, a glyph of 8.
constexpr int kDiameter = 24;
constexpr double kGlyphHalf = 4.0;
constexpr double kStroke = 1.5;
// The minimise glyph is a bar low in the circle, where a minimised window goes.
constexpr double kMinimiseBarDrop = 3.0;

// Spoken, so translated with the rest of what a screen reader hears.
QString nameOf(WindowButton kind) {
    if (kind == WindowButton::Close) {
        //: The close button of the title bar Vorl draws itself, as a screen reader names it.
        return QCoreApplication::translate("SpokenWords", "Close");
    }
    //: The minimise button of the title bar Vorl draws itself, as a screen reader names it.
    return QCoreApplication::translate("SpokenWords", "Minimise");
}

QPainterPath glyphOf(WindowButton kind, const QPointF& centre) {
    QPainterPath glyph;
    if (kind == WindowButton::Close) {
        glyph.moveTo(centre + QPointF(-kGlyphHalf, -kGlyphHalf));
        glyph.lineTo(centre + QPointF(kGlyphHalf, kGlyphHalf));
        glyph.moveTo(centre + QPointF(kGlyphHalf, -kGlyphHalf));
        glyph.lineTo(centre + QPointF(-kGlyphHalf, kGlyphHalf));
    } else {
        glyph.moveTo(centre + QPointF(-kGlyphHalf, kMinimiseBarDrop));
        glyph.lineTo(centre + QPointF(kGlyphHalf, kMinimiseBarDrop));
    }
    return glyph;
}

}  // namespace

TitleBarButton::TitleBarButton(WindowButton kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
    setObjectName(kind == WindowButton::Close ? QStringLiteral("CloseButton") : QStringLiteral("MinimiseButton"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(nameOf(kind));
    setAttribute(Qt::WA_Hover);
    setFixedSize(sizeHint());
}

QSize TitleBarButton::sizeHint() const {
    return {kDiameter, kDiameter};
}

void TitleBarButton::paintEvent(QPaintEvent*) {
    const TitleBarLook look = titleBarLook(palette(), isActiveWindow());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? look.circlePressed : underMouse() ? look.circleHovered : look.circle);
    const QRectF face = QRectF(rect());
    painter.drawEllipse(face);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look.ink, kStroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(glyphOf(kind_, face.center()));
}

}  // namespace vorl::ui
