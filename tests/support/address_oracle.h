#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The tests' own statement of how addresses show, written from the window's
// design and independent of the program's bit table: a test compares the
// program against this, never against the program's own tables.
namespace vorl::oracle {

// Box n stands for one bit. Cb1..Cb8 hold bits 0..7 from the left of Config1;
// Cb9..Cb16 hold bits 15 down to 8 from the left of Config2.
constexpr int bitOfBox(int box) {
    return box <= 8 ? box - 1 : 24 - box;
}

// The field's limit and what the window shows for it. Worked out bit by bit:
// 65500 = 0xFFDC = 1111 1111 1101 1100, so bits 0, 1 and 5 are clear and all
// others set; bit 5 is Cb6, bits 8..15 are all of Cb9..Cb16.
inline constexpr int kLimit = 65500;
inline const std::string kLimitText = "65500";
inline const std::vector<int> kLimitBoxes{3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
inline const std::string kLimitPicture1 = ": : | | | : | | ";
inline const std::string kLimitPicture2 = "| | | | | | | | ";

// The picture of one bank: a bar and a blank for a set bit, a colon and a
// blank for a clear one, positions 1..8 from the left.
inline std::string bankPicture(int bank, std::uint16_t pattern) {
    std::string text;
    for (int position = 1; position <= 8; ++position) {
        const int bit = bitOfBox(bank == 1 ? position : 8 + position);
        text += (pattern >> bit) & 1 ? "| " : ": ";
    }
    return text;
}

// The boxes ticked for a pattern, in box order.
inline std::vector<int> boxesOf(std::uint16_t pattern) {
    std::vector<int> boxes;
    for (int box = 1; box <= 16; ++box) {
        if ((pattern >> bitOfBox(box)) & 1) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

}  // namespace vorl::oracle
