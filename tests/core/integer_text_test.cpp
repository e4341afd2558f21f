#include "integer_text.h"

#include <gtest/gtest.h>

#include "integer_text_cases.h"

namespace vorl {
namespace {

TEST(IntegerText, ReadsTheFieldSyntaxAndNothingElse) {
    for (const oracle::IntegerTextCase& c : oracle::integerTextCases()) {
        EXPECT_EQ(parseInteger(c.text), c.value) << "text '" << c.text.substr(0, 40) << "'";
    }
}

}  // namespace
}  // namespace vorl
