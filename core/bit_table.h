#pragma once

#include <array>
#include <cstdint>

namespace vorl {

// One row per bit of the address, in bit order. Bank 2 numbers its boxes
// against its bits, so neither the box nor the position can be computed from
// the bit by one formula for both banks; the table is the single authority.
struct BitSlot {
    int bit;
    std::uint16_t weight;
    int box;       // 1..16, the n of Cb<n>
    int bank;      // 1 or 2
    int position;  // 1..8, counted from the left of the bank
};

inline constexpr int kBitCount = 16;
inline constexpr int kBankCount = 2;
inline constexpr int kPositionsPerBank = 8;

inline constexpr std::array<BitSlot, kBitCount> kBitTable{{
    {0, 1, 1, 1, 1},
    {1, 2, 2, 1, 2},
    {2, 4, 3, 1, 3},
    {3, 8, 4, 1, 4},
    {4, 16, 5, 1, 5},
    {5, 32, 6, 1, 6},
    {6, 64, 7, 1, 7},
    {7, 128, 8, 1, 8},
    {8, 256, 16, 2, 8},
    {9, 512, 15, 2, 7},
    {10, 1024, 14, 2, 6},
    {11, 2048, 13, 2, 5},
    {12, 4096, 12, 2, 4},
    {13, 8192, 11, 2, 3},
    {14, 16384, 10, 2, 2},
    {15, 32768, 9, 2, 1},
}};

// The slot shown at a given place of a bank; every (bank, position) has one.
constexpr const BitSlot& slotAt(int bank, int position) {
    for (const BitSlot& slot : kBitTable) {
        if (slot.bank == bank && slot.position == position) {
            return slot;
        }
    }
    return kBitTable.front();  // unreachable for bank 1..2, position 1..8
}

constexpr bool isSet(std::uint16_t pattern, const BitSlot& slot) {
    return (pattern & slot.weight) != 0;
}

}  // namespace vorl
