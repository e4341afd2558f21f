#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorl::fuzz {

// A second reader of the field's integer syntax, written from the rules alone
// so that the two can be checked against each other. It shares with the
// program only the table of prefixes, which says what the syntax is, not how
// it is read. Plainness matters more here than speed.
std::optional<std::int32_t> plainReadInteger(std::string_view text);

}  // namespace vorl::fuzz
