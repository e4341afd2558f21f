// The texts a user reads outside the window (the README, the manual page, the
// software-centre entry, the package descriptions) against what the program
// does, each read as a reader reads it. The build writes the limit, the
// glyphs' words and the syntax into the generated ones from the core's
// headers; these tests catch a template or the README that still states a
// value of its own.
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
#include "prose_reading.h"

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

// "a, b or c", the last joined by `last`.
std::string listed(const std::vector<std::string>& words, const std::string& last) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            list += i + 1 == words.size() ? last : ", ";
        }
        list += words[i];
    }
    return list;
}

std::vector<std::string> prefixesOf(const vorl::IntegerKind& kind) {
    std::vector<std::string> prefixes;
    for (const vorl::IntegerPrefix& prefix : vorl::kIntegerPrefixes) {
        if (prefix.base == kind.base) {
            prefixes.emplace_back(prefix.text);
        }
    }
    return prefixes;
}

// "decimal or hexadecimal": the kinds of number the field reads.
std::string kindsAsRead() {
    std::vector<std::string> names;
    for (const vorl::IntegerKind& kind : vorl::kIntegerKinds) {
        names.emplace_back(kind.name);
    }
    return listed(names, " or ");
}

// "decimal, or hexadecimal after $, x or 0x": each kind with its prefixes.
std::string syntaxAsRead() {
    std::vector<std::string> kinds;
    for (const vorl::IntegerKind& kind : vorl::kIntegerKinds) {
        const std::vector<std::string> prefixes = prefixesOf(kind);
        kinds.push_back(std::string(kind.name) + (prefixes.empty() ? "" : " after " + listed(prefixes, " or ")));
    }
    return listed(kinds, ", or ");
}

// How a text is read, and how much of the syntax it states.
enum class Reading { Plain, Markdown, Roff };
enum class Syntax { None, Kinds, Prefixes };

struct StatedText {
    const char* path;
    Reading reading;
    Syntax syntax;
};

// What users read, each stating the range, both glyphs by their words and,
// where it goes into the syntax, the kinds of number or every prefix.
const StatedText kStatedTexts[] = {
    {VORL_SOURCE_DIR "/README.md", Reading::Markdown, Syntax::Prefixes},
    {VORL_BINARY_DIR "/data/Vorl.1", Reading::Roff, Syntax::Prefixes},
    {VORL_BINARY_DIR "/data/" VORL_APP_ID ".metainfo.xml", Reading::Plain, Syntax::Kinds},
    {VORL_BINARY_DIR "/CPackConfig.cmake", Reading::Plain, Syntax::None},
};

std::string asRead(const std::string& text, Reading reading) {
    switch (reading) {
        case Reading::Markdown:
            return vorl::oracle::markdownAsRead(text);
        case Reading::Roff:
            return vorl::oracle::roffAsRead(text);
        case Reading::Plain:
            break;
    }
    return vorl::oracle::plainAsRead(text);
}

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
        const std::string source = contentsOf(stated.path);
        ASSERT_FALSE(source.empty());
        const std::string text = asRead(source, stated.reading);
        EXPECT_NE(text.find("0 to " + limit), std::string::npos) << "the range is not stated as 0 to " << limit;
        for (long number : upperHalfNumbers(text)) {
            EXPECT_TRUE(number == vorl::kMaxValue || number == kSumOfAllBits)
                << number << " is neither the limit nor the sum of all boxes";
        }
        EXPECT_NE(text.find(vorl::kSetGlyphWords), std::string::npos) << "no " << vorl::kSetGlyphWords;
        EXPECT_NE(text.find(vorl::kClearGlyphWords), std::string::npos) << "no " << vorl::kClearGlyphWords;
        if (stated.syntax == Syntax::Kinds) {
            EXPECT_NE(text.find(kindsAsRead() + " numbers"), std::string::npos)
                << "the kinds of number are not listed as " << kindsAsRead();
        }
        if (stated.syntax == Syntax::Prefixes) {
            EXPECT_NE(text.find(syntaxAsRead()), std::string::npos) << "the syntax is not stated as " << syntaxAsRead();
        }
        if (stated.reading == Reading::Roff) {
            const std::vector<std::string> bold = roffBoldWords(source);
            for (const vorl::IntegerPrefix& prefix : vorl::kIntegerPrefixes) {
                EXPECT_NE(std::ranges::find(bold, prefix.text), bold.end())
                    << "the prefix " << prefix.text << " is not set in bold";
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
        for (const vorl::IntegerPrefix& prefix : vorl::kIntegerPrefixes) {
            EXPECT_EQ(std::ranges::find(bold, prefix.text), bold.end())
                << "the prefix " << prefix.text << " written out";
        }
    }
}

}  // namespace
