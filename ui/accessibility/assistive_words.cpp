#include "assistive_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "assistive_text.h"

namespace {

// Source texts are marked where they stand, with their translator's notes.
QString translated(const char* sourceText) {
    return QCoreApplication::translate("SpokenWords", sourceText);
}

}  // namespace

QString switchName(const QString& bank, const vorl::BitSlot& slot) {
    //: A check box read aloud: %1 is the bank's name as the window shows it
    //: (Config1, Config2), %2 the place of the switch from the left, 1 to 8.
    return translated(QT_TRANSLATE_NOOP("SpokenWords", "%1 switch %2")).arg(bank, QString::number(slot.position));
}

QString switchDescription(const vorl::BitSlot& slot) {
    //: What a check box stands for: %1 is the bit number, 0 to 15, %2 its
    //: value, 1 to 32768, written without digit grouping.
    return translated(QT_TRANSLATE_NOOP("SpokenWords", "bit %1, value %2"))
        .arg(QString::number(slot.bit), QString::number(slot.weight));
}

QString pictureWords(const QString& bank, const QString& picture) {
    const std::vector<int> on = vorl::positionsShownSet(picture.toStdString());
    QString shown;
    if (on.empty()) {
        //: No switch of the bank is on; stands for %2 in "%1 switches on: %2".
        shown = translated(QT_TRANSLATE_NOOP("SpokenWords", "none"));
    } else if (on.size() == static_cast<std::size_t>(vorl::kPositionsPerBank)) {
        //: Every switch of the bank is on; stands for %2 in "%1 switches on: %2".
        shown = translated(QT_TRANSLATE_NOOP("SpokenWords", "all"));
    } else {
        QStringList places;
        for (int position : on) {
            places << QString::number(position);
        }
        shown = places.join(QStringLiteral(", "));
    }
    //: A bank's picture read aloud: %1 is the bank's name (Config1, Config2),
    //: %2 the places of the switches that are on ("1, 3"), or none or all.
    return translated(QT_TRANSLATE_NOOP("SpokenWords", "%1 switches on: %2")).arg(bank, shown);
}

QString addressWords(const QString& field, std::int32_t value) {
    return QStringLiteral("%1 %2").arg(field, QString::number(value));
}

QString stepButtonName(bool up) {
    //: The address field's step buttons, as a screen reader names them.
    return up ? translated(QT_TRANSLATE_NOOP("SpokenWords", "Increase"))
              : translated(QT_TRANSLATE_NOOP("SpokenWords", "Decrease"));
}
