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
// what it meets: a prefix the reader takes without a row here would never be
// held to the rules.
TEST(IntegerText, TheTableReadsEveryPrefixInEitherCase) {
    for (std::string_view prefix : kHexPrefixes) {
        std::string upper(prefix);
        std::ranges::transform(upper, upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
        for (const std::string& written : {std::string(prefix), upper}) {
            const auto& cases = oracle::integerTextCases();
            EXPECT_TRUE(std::ranges::any_of(
                cases,
                [&](const oracle::IntegerTextCase& c) { return c.text.starts_with(written) && c.value.has_value(); }))
                << "no row reads a number after " << written;
        }
    }
}

}  // namespace
}  // namespace vorl
