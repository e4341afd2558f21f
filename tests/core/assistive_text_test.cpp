#include "assistive_text.h"

#include <gtest/gtest.h>

#include "glyphs.h"

namespace vorl {
namespace {

TEST(AssistiveText, SwitchesAreNamedByBankAndPlaceAndDescribedByBit) {
    struct Case {
        int box;
        const char* bank;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {1, "Config1", "Config1 switch 1", "bit 0, value 1"},
        {3, "Config1", "Config1 switch 3", "bit 2, value 4"},
        {8, "Config1", "Config1 switch 8", "bit 7, value 128"},
        {9, "Config2", "Config2 switch 1", "bit 15, value 32768"},
        {16, "Config2", "Config2 switch 8", "bit 8, value 256"},
    };
    for (const Case& c : cases) {
        const BitSlot* slot = nullptr;
        for (const BitSlot& s : kBitTable) {
            slot = s.box == c.box ? &s : slot;
        }
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(switchName(c.bank, *slot), c.name);
        EXPECT_EQ(switchDescription(*slot), c.description);
    }
}

TEST(AssistiveText, CaptionsNameWithoutTheirColon) {
    EXPECT_EQ(captionName("Config1:"), "Config1");
    EXPECT_EQ(captionName("Address:"), "Address");
    EXPECT_EQ(captionName("1"), "1");
    EXPECT_EQ(captionName(""), "");
}

TEST(AssistiveText, PicturesReadAsTheSetPositions) {
    EXPECT_EQ(pictureWords("Config1", displayText(1, 0b101)), "Config1 switches on: 1, 3");
    EXPECT_EQ(pictureWords("Config2", displayText(2, 0x8000)), "Config2 switches on: 1");
    EXPECT_EQ(pictureWords("Config2", displayText(2, 0x0100)), "Config2 switches on: 8");
    EXPECT_EQ(pictureWords("Config1", displayText(1, 0)), "Config1 switches on: none");
    EXPECT_EQ(pictureWords("Config1", displayText(1, 0xFF)), "Config1 switches on: all");
    EXPECT_EQ(pictureWords("Config1", kDesignDisplayCaption), "Config1 switches on: none");
    EXPECT_EQ(pictureWords("Config1", ""), "Config1 switches on: none");
}

}  // namespace
}  // namespace vorl
