#include "assistive_text.h"

#include <gtest/gtest.h>

#include "address_oracle.h"
#include "glyphs.h"
#include "spoken_words.h"

namespace vorl {
namespace {

TEST(AssistiveText, SwitchesAreNamedByBankAndPlaceAndDescribedByBit) {
    for (const BitSlot& slot : kBitTable) {
        SCOPED_TRACE("Cb" + std::to_string(slot.box));
        EXPECT_EQ(switchName(oracle::bankName(slot.bank), slot), oracle::switchName(slot.box));
        EXPECT_EQ(switchDescription(slot), oracle::switchDescription(slot.box));
    }
}

TEST(AssistiveText, CaptionsNameWithoutTheirColon) {
    EXPECT_EQ(captionName("Config1:"), "Config1");
    EXPECT_EQ(captionName("Address:"), "Address");
    EXPECT_EQ(captionName("1"), "1");
    EXPECT_EQ(captionName(""), "");
}

TEST(AssistiveText, PicturesReadAsTheSetPositions) {
    struct Case {
        const char* shows;
        int bank;
        std::uint16_t pattern;
    };
    const Case cases[] = {
        {"two places in bank 1", 1, 0b101},
        {"bank 2's leftmost", 2, 0x8000},
        {"bank 2's rightmost", 2, 0x0100},
        {"none", 1, 0},
        {"all", 1, 0xFF},
        {"the limit in bank 1", 1, static_cast<std::uint16_t>(oracle::kLimit)},
        {"the limit in bank 2", 2, static_cast<std::uint16_t>(oracle::kLimit)},
    };
    for (const Case& c : cases) {
        const std::string bank = oracle::bankName(c.bank);
        EXPECT_EQ(pictureWords(bank, displayText(c.bank, c.pattern)), oracle::pictureWords(c.bank, c.pattern))
            << c.shows;
    }
    // Before any handling the picture is the design's caption, or nothing yet.
    EXPECT_EQ(pictureWords(oracle::bankName(1), kDesignDisplayCaption), oracle::pictureWords(1, 0));
    EXPECT_EQ(pictureWords(oracle::bankName(1), ""), oracle::pictureWords(1, 0));
}

}  // namespace
}  // namespace vorl
