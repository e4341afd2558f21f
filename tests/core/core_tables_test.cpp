/*
 * Checks the fixed tables and small pure functions that the rest builds on: the bit table, the
 * display pictures, the filter for typed characters and the title taken from the program's path.
 * Each test stands alone and shares no state with the others.
 */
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
        // Comparing addresses demands that the lookup return the table's own row and not an equal
        // copy; two rows with the same place could not both pass.
        EXPECT_EQ(&slotAt(slot.bank, slot.position), &slot);
    }
    // The sets drop duplicates, so a box or place used twice in a table of 16 rows would leave
    // fewer than 16.
    EXPECT_EQ(boxes.size(), 16u);
    EXPECT_EQ(places.size(), 16u);
}

TEST(Glyphs, BanksReadLeftToRightWithBank2Reversed) {
    for (const oracle::BankCase& c : oracle::bankCases()) {
        EXPECT_EQ(displayText(c.bank, c.pattern), oracle::bankPicture(c.bank, c.pattern)) << c.shows;
    }
    EXPECT_EQ(kDesignDisplayCaption, oracle::designPicture());
}

// The words the build writes into the texts for users, held to the glyph the
// picture draws.
TEST(Glyphs, AreNamedForWhatTheyShow) {
    EXPECT_EQ(kSetGlyphWords, oracle::glyphWords(kSetGlyph)) << "the set glyph '" << kSetGlyph << "'";
    EXPECT_EQ(kClearGlyphWords, oracle::glyphWords(kClearGlyph)) << "the clear glyph '" << kClearGlyph << "'";
}

TEST(FieldKeys, OnlyCharactersThatCanFormANumberPass) {
    const char32_t comma = U',';
    for (char32_t c :
         {U'0', U'9', U'+', U'-', U',', U'\b', U'\x01', U'\x03', U'\x16', U'\x18', U'\x1A', U'\n', U'\x7F'}) {
        // The cast prints the character's code, as char32_t cannot be streamed as text and many of
        // these are control characters.
        EXPECT_TRUE(isAcceptedFieldChar(c, comma)) << static_cast<int>(c);
    }
    // Digits outside ASCII are refused, and so are $ and x, although a text set as a whole may use
    // them as prefixes. The full stop fails only while the comma is the separator passed in.
    for (char32_t c : {U'\r', U'.', U'a', U'$', U'x', U' ', U'e', U'\u0663', U'\uFF11'}) {
        EXPECT_FALSE(isAcceptedFieldChar(c, comma)) << static_cast<int>(c);
    }
    EXPECT_TRUE(isAcceptedFieldChar(U'.', U'.'));
}

TEST(ApplicationTitle, FileNameUpToItsFirstDotWithTheRestLowered) {
    struct Case {
        const char* path;
        const char* separators;
        const char* title;
    };
    // Folders go first, so the dot in a.b does not cut the name. The first letter keeps its case:
    // VORL.EXE gives Vorl, but vorl.tar.gz gives vorl. A name that starts with a dot leaves an
    // empty title.
    const Case cases[] = {
        {"/usr/local/bin/Vorl", "/", "Vorl"},
        {"Vorl", "/", "Vorl"},
        {"./build/VORL.EXE", "/", "Vorl"},
        {"/opt/a.b/vorl.tar.gz", "/", "vorl"},
        {"/x/.hidden", "/", ""},
        {"C:\\Users\\me\\AppData\\Local\\Programs\\Vorl\\Vorl.exe", "/\\", "Vorl"},
        {"C:/Users/me/Vorl.exe", "/\\", "Vorl"},
        {"D:\\a.b\\vorl.exe", "/\\", "vorl"},
        // Where a backslash is no separator it is part of the name.
        {"/tmp/back\\slash/Vo\\rl", "/", "Vo\\rl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applicationTitle(c.path, c.separators), c.title) << c.path;
    }
}

// As the program calls it: on Windows (the cross-built tests under Wine) the
// path Windows hands over, C:\...\Vorl.exe, loses its folders.
TEST(ApplicationTitle, SplitsOnTheSeparatorsOfTheSystemItRunsOn) {
    // The separator is a wide character on Windows and has to be narrowed before it can join a
    // std::string.
    const auto preferred = static_cast<char>(std::filesystem::path::preferred_separator);
    EXPECT_EQ(applicationTitle(std::string("C:") + preferred + "Vorl" + preferred + "Vorl.exe"), "Vorl");
    EXPECT_EQ(applicationTitle("/usr/bin/Vorl"), "Vorl");
}

}  // namespace
}  // namespace vorl
