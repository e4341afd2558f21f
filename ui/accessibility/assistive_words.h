#pragma once

#include <QString>
#include <cstdint>

#include "bit_table.h"

// What a screen reader says for the window's controls, in the user's
// language: the boxes and the pictures have no caption of their own. Bank
// and field names come from the captions and are never translated: they are
// the words the window shows.

// "Config1 switch 3": the bank's name and the place counted from the left.
QString switchName(const QString& bank, const vorl::BitSlot& slot);

// "bit 2, value 4".
QString switchDescription(const vorl::BitSlot& slot);

// What a bank's picture shows: "Config1 switches on: 1, 3", with "none" or
// "all" when no or every position shows the set glyph.
QString pictureWords(const QString& bank, const QString& picture);

// "Address 512", for telling a listener on a box what the field, named as
// given, now reads.
QString addressWords(const QString& field, std::int32_t value);

// The field's step buttons: "Increase", "Decrease".
QString stepButtonName(bool up);
