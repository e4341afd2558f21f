// The texts a user reads outside the window (the README, the manual page, the
// software-centre entry, the package descriptions) against what the program
// does. The build writes the limit, the glyphs' words and the syntax into the
// generated ones from the core's headers; these tests catch a template or the
// README that still states a value of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "field_limits.h"
#include "glyphs.h"
#include "integer_text.h"

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The numbers from the middle of the 16-bit range to its top: where the limit
// lies, so a stale limit shows up among them.
std::vector<long> upperHalfNumbers(const std::string& text) {
    std::vector<long> numbers;
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string digits = it->str();
        if (digits.size() > 6) {
            continue;
        }
        const long value = std::stol(digits);
        if (value > std::numeric_limits<std::int16_t>::max() && value <= std::numeric_limits<std::uint16_t>::max()) {
            numbers.push_back(value);
        }
    }
    return numbers;
}

// What every box ticked adds up to: a text may state it, as the value the
// limit cuts down.
constexpr long kSumOfAllBits = std::numeric_limits<std::uint16_t>::max();

// The first words of the manual page's bold lines: where it names literal
// input such as a prefix.
std::vector<std::string> roffBoldWords(const std::string& text) {
    std::vector<std::string> words;
    const std::regex bold(R"(^\.BR? (\S+))", std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), bold); it != std::sregex_iterator(); ++it) {
        words.push_back((*it)[1].str());
    }
    return words;
}

// "`$`, `x` or `0x`", as the README lists the prefixes.
std::string markdownPrefixList() {
    std::string list;
    for (std::size_t i = 0; i < vorl::kHexPrefixes.size(); ++i) {
        if (i > 0) {
            list += i + 1 == vorl::kHexPrefixes.size() ? " or " : ", ";
        }
        list += '`';
        list += vorl::kHexPrefixes[i];
        list += '`';
    }
    return list;
}

// How a text lists the prefixes, if it goes into the syntax at all.
enum class PrefixList { None, Markdown, Roff };

struct StatedText {
    const char* path;
    PrefixList prefixes;
};

// What users read, each stating the range, both glyphs by their words and,
// where it goes into the syntax, every prefix.
const StatedText kStatedTexts[] = {
    {VORL_SOURCE_DIR "/README.md", PrefixList::Markdown},
    {VORL_BINARY_DIR "/data/Vorl.1", PrefixList::Roff},
    {VORL_BINARY_DIR "/data/" VORL_APP_ID ".metainfo.xml", PrefixList::None},
    {VORL_BINARY_DIR "/CPackConfig.cmake", PrefixList::None},
};

// What those are made from, and the benchmark of the reader: none may hold a
// value of its own.
const char* const kTemplates[] = {
    VORL_SOURCE_DIR "/data/Vorl.1.in",           VORL_SOURCE_DIR "/data/vorl.metainfo.xml.in",
    VORL_SOURCE_DIR "/packaging/CMakeLists.txt", VORL_SOURCE_DIR "/packaging/windows/README.txt.in",
    VORL_SOURCE_DIR "/bench/core_bench.cpp",
};

TEST(StatedFacts, EveryTextStatesTheLimitTheGlyphsAndTheSyntaxAsTheProgramHasThem) {
    const std::string limit = std::to_string(vorl::kMaxValue);
    for (const StatedText& stated : kStatedTexts) {
        SCOPED_TRACE(stated.path);
        const std::string text = contentsOf(stated.path);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find("0 to " + limit), std::string::npos) << "the range is not stated as 0 to " << limit;
        for (long number : upperHalfNumbers(text)) {
            EXPECT_TRUE(number == vorl::kMaxValue || number == kSumOfAllBits)
                << number << " is neither the limit nor the sum of all boxes";
        }
        EXPECT_NE(text.find(vorl::kSetGlyphWords), std::string::npos) << "no " << vorl::kSetGlyphWords;
        EXPECT_NE(text.find(vorl::kClearGlyphWords), std::string::npos) << "no " << vorl::kClearGlyphWords;
        if (stated.prefixes == PrefixList::Markdown) {
            EXPECT_NE(text.find("hexadecimal after " + markdownPrefixList()), std::string::npos)
                << "the prefixes are not listed as " << markdownPrefixList();
        }
        if (stated.prefixes == PrefixList::Roff) {
            const std::vector<std::string> bold = roffBoldWords(text);
            for (std::string_view prefix : vorl::kHexPrefixes) {
                EXPECT_NE(std::ranges::find(bold, prefix), bold.end()) << "the prefix " << prefix << " is not listed";
            }
        }
    }
}

TEST(StatedFacts, TemplatesTakeEveryFactFromTheProgram) {
    for (const char* path : kTemplates) {
        SCOPED_TRACE(path);
        const std::string text = contentsOf(path);
        ASSERT_FALSE(text.empty());
        for (long number : upperHalfNumbers(text)) {
            EXPECT_EQ(number, kSumOfAllBits) << "a limit written out";
        }
        EXPECT_EQ(text.find(vorl::kSetGlyphWords), std::string::npos) << "a glyph's words written out";
        EXPECT_EQ(text.find(vorl::kClearGlyphWords), std::string::npos) << "a glyph's words written out";
        const std::vector<std::string> bold = roffBoldWords(text);
        for (std::string_view prefix : vorl::kHexPrefixes) {
            EXPECT_EQ(std::ranges::find(bold, prefix), bold.end()) << "the prefix " << prefix << " written out";
        }
    }
}

}  // namespace
