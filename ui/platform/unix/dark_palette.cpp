/*
 * Builds a fixed dark palette: two seed colours let Qt derive every role, then the roles for ink,
 * fields, highlight and links are set explicitly.
 */
#include "dark_palette.h"

namespace vorl::ui {
namespace {

// GNOME's dark window, its entries and buttons, and its accent.
const QColor kWindow(0x24, 0x24, 0x24);
const QColor kField(0x36, 0x36, 0x36);
const QColor kInk(0xff, 0xff, 0xff);
const QColor kAccent(0x35, 0x84, 0xe4);
const QColor kLink(0x78, 0xae, 0xed);
const QColor kVisitedLink(0xc0, 0x61, 0xcb);
// What cannot be used is drawn at half the ink.
const QColor kDisabledInk(0x91, 0x91, 0x91);

}  // namespace

QPalette darkPalette() {
    QPalette palette(kField, kWindow);
    for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                    QPalette::HighlightedText, QPalette::ToolTipText}) {
        // With no colour group named, this sets the active, inactive and disabled groups alike, so
        // the disabled ink has to be set after this loop or it would be overwritten.
        palette.setColor(ink, kInk);
    }
    palette.setColor(QPalette::Base, kField);
    // 15 percent brighter than the window: 0x24 is 36, which becomes about 41.
    palette.setColor(QPalette::AlternateBase, kWindow.lighter(115));
    palette.setColor(QPalette::ToolTipBase, kField);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::Link, kLink);
    palette.setColor(QPalette::LinkVisited, kVisitedLink);
    palette.setColor(QPalette::PlaceholderText, kDisabledInk);
    for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, ink, kDisabledInk);
    }
    return palette;
}

}  // namespace vorl::ui
