#include <gtest/gtest.h>

#include <set>

#include "address_field.h"
#include "address_oracle.h"
#include "application_title.h"
#include "bit_table.h"
#include "glyphs.h"

namespace vorl {
namespace {

TEST(BitTable, EveryBitHasOneBoxAndOnePlace) {
    std::set<int> boxes;
    std::set<std::pair<int, int>> places;
    for (const BitSlot& slot : kBitTable) {
        EXPECT_EQ(slot.weight, 1u << slot.bit);
        boxes.insert(slot.box);
        places.insert({slot.bank, slot.position});
        EXPECT_EQ(&slotAt(slot.bank, slot.position), &slot);
    }
    EXPECT_EQ(boxes.size(), 16u);
    EXPECT_EQ(places.size(), 16u);
}

TEST(Glyphs, BanksReadLeftToRightWithBank2Reversed) {
    EXPECT_EQ(displayText(1, 0), ": : : : : : : : ");
    EXPECT_EQ(displayText(1, 0b0000'0001), "| : : : : : : : ");
    EXPECT_EQ(displayText(1, 0b1000'0000), ": : : : : : : | ");
    EXPECT_EQ(displayText(2, 0x8000), "| : : : : : : : ");
    EXPECT_EQ(displayText(2, 0x0100), ": : : : : : : | ");
    // 65500 = 0xFFDC = 1111 1111 1101 1100: bits 0, 1 and 5 clear, all others set.
    EXPECT_EQ(displayText(1, 0xFFDC), ": : | | | : | | ");
    EXPECT_EQ(displayText(2, 0xFFDC), "| | | | | | | | ");
    EXPECT_EQ(displayText(1, oracle::kLimit), oracle::kLimitPicture1);
    EXPECT_EQ(displayText(2, oracle::kLimit), oracle::kLimitPicture2);
}

TEST(FieldKeys, OnlyCharactersThatCanFormANumberPass) {
    const char32_t comma = U',';
    for (char32_t c :
         {U'0', U'9', U'+', U'-', U',', U'\b', U'\x01', U'\x03', U'\x16', U'\x18', U'\x1A', U'\n', U'\x7F'}) {
        EXPECT_TRUE(isAcceptedFieldChar(c, comma)) << static_cast<int>(c);
    }
    for (char32_t c : {U'\r', U'.', U'a', U'$', U'x', U' ', U'e', U'\u0663', U'\uFF11'}) {
        EXPECT_FALSE(isAcceptedFieldChar(c, comma)) << static_cast<int>(c);
    }
    EXPECT_TRUE(isAcceptedFieldChar(U'.', U'.'));
}

TEST(ApplicationTitle, FileNameUpToItsFirstDotWithTheRestLowered) {
    EXPECT_EQ(applicationTitle("/usr/local/bin/Vorl"), "Vorl");
    EXPECT_EQ(applicationTitle("Vorl"), "Vorl");
    EXPECT_EQ(applicationTitle("./build/VORL.EXE"), "Vorl");
    EXPECT_EQ(applicationTitle("/opt/a.b/vorl.tar.gz"), "vorl");
    EXPECT_EQ(applicationTitle("/x/.hidden"), "");
}

}  // namespace
}  // namespace vorl
