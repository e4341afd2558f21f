/*
 * Builds the sentences expected from a screen reader out of a language's words and the box
 * numbering of the address oracle. A box number from 1 to 16 is split into a bank and a place
 * within it, while bits and weights come from bitOfBox and weightOfBox. Word order is fixed in the
 * functions; a language supplies only the words.
 */
#include "spoken_words.h"

#include "address_oracle.h"

namespace vorl::oracle {

namespace {

int bankOfBox(int box) {
    return box <= 8 ? 1 : 2;
}

// Starts again at 1 in each bank: box 8 is place 8, box 9 is place 1, and box 15 is 14 % 8 + 1 =
// 7.
int placeOfBox(int box) {
    return (box - 1) % 8 + 1;
}

}  // namespace

const char kWindowName[] = "Vorl";
const char kFieldName[] = "Address";
const char kFieldCaption[] = "Address:";

// One word a line, each named: clang-format leaves such a list as it is, so
// a changed word changes its own line and nothing else.
const SpokenLanguage kEnglish{
    .switchWord = "switch",
    .bitWord = "bit",
    .valueWord = "value",
    .switchesOn = "switches on:",
    .noneOn = "none",
    .allOn = "all",
    .increase = "Increase",
    .decrease = "Decrease",
    .close = "Close",
    .minimise = "Minimise",
};
const SpokenLanguage kGerman{
    .switchWord = "Schalter",
    .bitWord = "Bit",
    .valueWord = "Wert",
    .switchesOn = "Schalter ein:",
    .noneOn = "keiner",
    .allOn = "alle",
    .increase = "Erhöhen",
    .decrease = "Verringern",
    .close = "Schließen",
    .minimise = "Minimieren",
};
// French sets a no-break space before the colon; written as an escape, it cannot be mistaken for a
// plain blank, which would not compare equal.
const SpokenLanguage kFrench{
    .switchWord = "interrupteur",
    .bitWord = "bit",
    .valueWord = "valeur",
    .switchesOn = "interrupteurs activés\u00a0:",
    .noneOn = "aucun",
    .allOn = "tous",
    .increase = "Augmenter",
    .decrease = "Diminuer",
    .close = "Fermer",
    .minimise = "Réduire",
};

std::string bankName(int bank) {
    return "Config" + std::to_string(bank);
}

// boxesOf goes up in box order, so the places come out rising from the left: 0x8100 gives {1, 8}
// for bank 2.
std::vector<int> placesOn(int bank, std::uint16_t pattern) {
    std::vector<int> places;
    for (int box : boxesOf(pattern)) {
        if (bankOfBox(box) == bank) {
            places.push_back(placeOfBox(box));
        }
    }
    return places;
}

std::string switchName(int box, const SpokenLanguage& language) {
    return bankName(bankOfBox(box)) + " " + language.switchWord + " " + std::to_string(placeOfBox(box));
}

std::string switchDescription(int box, const SpokenLanguage& language) {
    // The first word is made a std::string because two character pointers cannot be added.
    return std::string(language.bitWord) + " " + std::to_string(bitOfBox(box)) + ", " + language.valueWord + " " +
           std::to_string(weightOfBox(box));
}

// The list of numbers gives way to a single word at both ends: 0x00FF reads "Config1 switches on:
// all" for bank 1 and "Config2 switches on: none" for bank 2.
std::string pictureWords(int bank, std::uint16_t pattern, const SpokenLanguage& language) {
    const std::vector<int> places = placesOn(bank, pattern);
    std::string shown;
    for (int place : places) {
        shown += (shown.empty() ? "" : ", ") + std::to_string(place);
    }
    if (places.empty()) {
        shown = language.noneOn;
    } else if (places.size() == 8) {
        shown = language.allOn;
    }
    return bankName(bank) + " " + language.switchesOn + " " + shown;
}

// Takes the signed value as it is, so -1 reads "Address -1".
std::string addressWords(std::int32_t value) {
    return std::string(kFieldName) + " " + std::to_string(value);
}

std::string closeButtonName(const SpokenLanguage& language) {
    return language.close;
}

std::string minimiseButtonName(const SpokenLanguage& language) {
    return language.minimise;
}

}  // namespace vorl::oracle
