/*
 * Works out from the limit and one box-to-bit rule what the window should show. The weights, bank
 * pictures, ticked boxes and both limit searches rest on bitOfBox, so a change there moves them
 * all. The limit and the glyphs are constant-initialised, which lets the header's inline constants
 * call boxesOf and bankPicture during start-up, whichever unit comes first.
 */
#include "address_oracle.h"

namespace vorl::oracle {

// Has to fit in 16 bits, as it is cast to std::uint16_t wherever it serves as a pattern.
const int kLimit = 65500;

const std::string_view kSetGlyph = "| ";
const std::string_view kClearGlyph = ": ";

std::string_view glyphWords(std::string_view glyph) {
    struct NamedGlyph {
        std::string_view glyph;
        std::string_view words;
    };
    static constexpr NamedGlyph kNamed[] = {
        {"| ", "a bar"},
        {": ", "a colon"},
    };
    for (const NamedGlyph& named : kNamed) {
        if (named.glyph == glyph) {
            return named.words;
        }
    }
    return {};
}

// Bank 2 runs backwards: box 9 gives 24 - 9 = bit 15, box 16 gives bit 8.
int bitOfBox(int box) {
    return box <= 8 ? box - 1 : 24 - box;
}

int weightOfBox(int box) {
    return 1 << bitOfBox(box);
}

int sumOfAllBoxes() {
    int sum = 0;
    for (int box = 1; box <= 16; ++box) {
        sum += weightOfBox(box);
    }
    return sum;
}

std::string bankPicture(int bank, std::uint16_t pattern) {
    std::string text;
    for (int position = 1; position <= 8; ++position) {
        text += pattern & weightOfBox(bank == 1 ? position : 8 + position) ? kSetGlyph : kClearGlyph;
    }
    return text;
}

std::string designPicture() {
    std::string picture = bankPicture(1, 0);
    picture.pop_back();
    return picture;
}

std::vector<int> boxesOf(std::uint16_t pattern) {
    std::vector<int> boxes;
    for (int box = 1; box <= 16; ++box) {
        if (pattern & weightOfBox(box)) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

std::vector<BankCase> bankCases() {
    const auto limit = static_cast<std::uint16_t>(kLimit);
    return {
        {"no bit set", 1, 0},
        {"bit 0, bank 1's leftmost", 1, 0x0001},
        {"bit 7, bank 1's rightmost", 1, 0x0080},
        {"bit 15, bank 2's leftmost", 2, 0x8000},
        {"bit 8, bank 2's rightmost", 2, 0x0100},
        {"two places apart in bank 1", 1, 0b101},
        {"every bit of bank 1", 1, 0x00FF},
        {"the limit in bank 1", 1, limit},
        {"the limit in bank 2", 2, limit},
    };
}

// 65500 lacks bits 0, 1 and 5, so the search stops at box 1.
int boxClearAtLimit() {
    for (int box = 1; box <= 16; ++box) {
        if (!(kLimit & weightOfBox(box))) {
            return box;
        }
    }
    return 0;  // no such box: a limit of 65535 leaves nothing to pass
}

// Boxes 1 to 15 add up to 65279, still within 65500; box 16 makes it 65535, so the answer is 16.
int boxThatPassesTheLimit() {
    int box = 0;
    int sum = 0;
    while (sum <= kLimit && box < 16) {
        ++box;
        sum += weightOfBox(box);
    }
    return box;
}

}  // namespace vorl::oracle
