#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a screen reader says for the window, worded here once for every test
// that listens, apart from the program's own wording.
namespace vorl::oracle {

// The words a listener hears in one language. Bank names and the field's
// name are the window's captions in every language.
struct SpokenLanguage {
    const char* switchWord;  // "Config2 switch 7"
    const char* bitWord;     // "bit 9, value 512"
    const char* valueWord;
    const char* switchesOn;  // "Config1 switches on: 1, 3"
    const char* noneOn;
    const char* allOn;
    const char* increase;  // the field's step buttons
    const char* decrease;
    const char* close;  // the buttons of the window's own title bar, where it draws one
    const char* minimise;
};

// The window's title, the field's name and the caption left of it: the
// window's own words, the same in every language.
extern const char kWindowName[];    // "Vorl"
extern const char kFieldName[];     // "Address"
extern const char kFieldCaption[];  // "Address:"

extern const SpokenLanguage kEnglish;
extern const SpokenLanguage kGerman;
extern const SpokenLanguage kFrench;

// A bank as a listener hears it named: "Config1", "Config2".
std::string bankName(int bank);

// The places, counted from 1 at the left, of a bank's switches that are on
// for a pattern: {1, 3} for bank 1 of 5.
std::vector<int> placesOn(int bank, std::uint16_t pattern);

// A box by its bank and its place from the left: "Config2 switch 7" for Cb15.
std::string switchName(int box, const SpokenLanguage& language = kEnglish);

// The bit a box stands for and its weight: "bit 9, value 512" for Cb15.
std::string switchDescription(int box, const SpokenLanguage& language = kEnglish);

// A bank's picture read out: the places whose bit is set, or "none" or "all":
// "Config1 switches on: 1, 3" for bank 1 of 5.
std::string pictureWords(int bank, std::uint16_t pattern, const SpokenLanguage& language = kEnglish);

// The address a listener on a box is told, after the field's name: "Address 512".
std::string addressWords(std::int32_t value);

// The buttons of the window's own title bar, where it draws one.
std::string closeButtonName(const SpokenLanguage& language = kEnglish);
std::string minimiseButtonName(const SpokenLanguage& language = kEnglish);

}  // namespace vorl::oracle
