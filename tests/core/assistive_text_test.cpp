/*
 * Checks that a caption loses its closing colon, and that the positions read back from a drawn
 * display picture are the places the oracle gives for the same bank and pattern.
 */
#include "assistive_text.h"

#include <gtest/gtest.h>

#include "address_oracle.h"
#include "glyphs.h"
#include "spoken_words.h"

namespace vorl {
namespace {

TEST(AssistiveText, CaptionsNameWithoutTheirColon) {
    EXPECT_EQ(captionName("Config1:"), "Config1");
    EXPECT_EQ(captionName("Address:"), "Address");
    // A caption without a colon, or an empty one, comes back unchanged.
    EXPECT_EQ(captionName("1"), "1");
    EXPECT_EQ(captionName(""), "");
}

TEST(AssistiveText, PicturesReadAsTheSetPositions) {
    for (const oracle::BankCase& c : oracle::bankCases()) {
        EXPECT_EQ(positionsShownSet(displayText(c.bank, c.pattern)), oracle::placesOn(c.bank, c.pattern)) << c.shows;
    }
    // Before any handling the picture is the design's caption, or nothing yet.
    EXPECT_EQ(positionsShownSet(kDesignDisplayCaption), std::vector<int>{});
    EXPECT_EQ(positionsShownSet(""), std::vector<int>{});
}

}  // namespace
}  // namespace vorl
