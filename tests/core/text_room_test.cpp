/*
 * Runs fittingInsertionLength over a table of text, selection and insertion lengths and checks how
 * many UTF-16 code units may go in. Selected units count as room, since the insertion replaces
 * them: a full text with 5 units selected takes 5 of "123456". A surrogate pair goes in whole or
 * not at all, while a lone surrogate counts as one unit.
 */
#include "text_room.h"

#include <gtest/gtest.h>

#include <string>

#include "field_limits.h"

namespace vorl {
namespace {

constexpr std::size_t kMax = kMaxTextLength;

struct Case {
    const char* what;
    std::size_t textLength;
    std::size_t selectedLength;
    std::u16string inserted;
    std::size_t fit;
};

TEST(TextRoom, TakesWhatFitsAndNoMore) {
    // Must stay longer than kMax, or the huge pastes would have nothing to cut off.
    const std::u16string pile(40000, u'7');
    const std::u16string face = u"\U0001F600";  // one character, two code units
    const Case cases[] = {
        {"short paste into a short text", 1, 0, u"42", 2},
        {"exactly to the limit", kMax - 2, 0, u"42", 2},
        {"one over the limit", kMax - 1, 0, u"42", 1},
        {"at the limit", kMax, 0, u"4", 0},
        {"nothing inserted at the limit", kMax, 0, u"", 0},
        {"a huge paste into an empty field", 0, 0, pile, kMax},
        {"a huge paste over a selected whole text", 1000, 1000, pile, kMax},
        {"the selection makes the room", kMax, 5, u"123456", 5},
        {"a full selection replaced by one digit", kMax, kMax, u"9", 1},
        {"a pair that fits whole", kMax - 2, 0, face, 2},
        {"a pair cut in half is left out", kMax - 1, 0, face, 0},
        {"a pair after digits, cut in half", kMax - 3, 0, u"12" + face, 2},
        {"a lone low surrogate is one unit", kMax - 1, 0, u"\xDC00\xDC00", 1},
        {"a text longer than the limit has no room", kMax + 10, 0, u"1", 0},
        {"a selection longer than the text", 3, 7, u"12", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittingInsertionLength(c.textLength, c.selectedLength, c.inserted), c.fit);
    }
}

}  // namespace
}  // namespace vorl
