#include "integer_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "integer_text_cases.h"

namespace vorl {
namespace {

TEST(IntegerText, ReadsTheFieldSyntaxAndNothingElse) {
    for (const oracle::IntegerTextCase& c : oracle::integerTextCases()) {
        EXPECT_EQ(parseInteger(c.text), c.value) << "text '" << c.text.substr(0, 40) << "'";
    }
}

// The fuzzer starts from the table, and its second reader is checked only on
// what it meets: a prefix of any kind that the reader takes without a row
// here would never be held to the rules.
TEST(IntegerText, TheTableReadsEveryPrefixInEitherCase) {
    for (const IntegerPrefix& prefix : kIntegerPrefixes) {
        std::string upper(prefix.text);
        std::ranges::transform(upper, upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
        for (const std::string& written : {std::string(prefix.text), upper}) {
            const auto& cases = oracle::integerTextCases();
            EXPECT_TRUE(std::ranges::any_of(
                cases,
                [&](const oracle::IntegerTextCase& c) { return c.text.starts_with(written) && c.value.has_value(); }))
                << "no row reads a number after " << written;
        }
    }
}

// The texts name every kind of number by its row: a prefix of a base without
// a name could not be described, and a kind without a prefix, decimal apart,
// could not be written.
TEST(IntegerText, EveryKindHasItsNameAndItsPrefixes) {
    ASSERT_EQ(kIntegerKinds.front().base, 10);
    for (const IntegerPrefix& prefix : kIntegerPrefixes) {
        EXPECT_TRUE(std::ranges::any_of(kIntegerKinds, [&](const IntegerKind& k) { return k.base == prefix.base; }))
            << "no name for the base " << prefix.base << " of " << prefix.text;
    }
    for (const IntegerKind& kind : kIntegerKinds) {
        EXPECT_TRUE(kind.base == 10 ||
                    std::ranges::any_of(kIntegerPrefixes, [&](const IntegerPrefix& p) { return p.base == kind.base; }))
            << "no prefix for " << kind.name;
    }
}

}  // namespace
}  // namespace vorl
