#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The tests' own statement of how addresses show, written from the window's
// design and independent of the program's bit table: a test compares the
// program against this, never against the program's own tables.
//
// Only declarations stand here; the values, the limit among them, are in
// address_oracle.cpp, so that changing one rebuilds that file alone.
namespace vorl::oracle {

// The field's limit, the one number the tests take it from. Everything the
// window shows for it is worked out from it below.
extern const int kLimit;

// Box n stands for one bit. Cb1..Cb8 hold bits 0..7 from the left of Config1;
// Cb9..Cb16 hold bits 15 down to 8 from the left of Config2.
int bitOfBox(int box);
int weightOfBox(int box);

// The sum of all sixteen boxes' weights: every bit set.
int sumOfAllBoxes();

// What a bank's picture shows at one position for a set and a clear bit.
extern const std::string_view kSetGlyph;
extern const std::string_view kClearGlyph;
// How texts for users name a glyph ("a bar" for "| "), looked up by the glyph
// itself, so that a changed glyph cannot keep the old one's words; nothing for
// a glyph not named here yet.
std::string_view glyphWords(std::string_view glyph);

// The picture of one bank: a glyph for each of positions 1..8 from the left.
std::string bankPicture(int bank, std::uint16_t pattern);

// The picture as the window is drawn, before any handling: a bank with no bit
// set, without its last glyph's trailing blank.
std::string designPicture();

// The boxes ticked for a pattern, in box order.
std::vector<int> boxesOf(std::uint16_t pattern);

// A box that is clear at the limit: ticking it there passes the limit, so the
// tick is undone.
int boxClearAtLimit();

// Ticked in turn from Cb1, the boxes first add up to more than the limit at
// this box: the limit decides which.
int boxThatPassesTheLimit();

// Patterns worth showing in one bank: its ends, inner places, none and all of
// it, and the limit; each named for what it shows.
struct BankCase {
    const char* shows;
    int bank;
    std::uint16_t pattern;
};
std::vector<BankCase> bankCases();

inline const std::string kLimitText = std::to_string(kLimit);
inline const std::vector<int> kLimitBoxes = boxesOf(static_cast<std::uint16_t>(kLimit));
inline const std::string kLimitPicture1 = bankPicture(1, static_cast<std::uint16_t>(kLimit));
inline const std::string kLimitPicture2 = bankPicture(2, static_cast<std::uint16_t>(kLimit));

}  // namespace vorl::oracle
