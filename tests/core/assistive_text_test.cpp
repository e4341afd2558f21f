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
    for (const oracle::BankCase& c : oracle::bankCases()) {
        EXPECT_EQ(pictureWords(oracle::bankName(c.bank), displayText(c.bank, c.pattern)),
                  oracle::pictureWords(c.bank, c.pattern))
            << c.shows;
    }
    // Before any handling the picture is the design's caption, or nothing yet.
    EXPECT_EQ(pictureWords(oracle::bankName(1), kDesignDisplayCaption), oracle::pictureWords(1, 0));
    EXPECT_EQ(pictureWords(oracle::bankName(1), ""), oracle::pictureWords(1, 0));
}

}  // namespace
}  // namespace vorl
