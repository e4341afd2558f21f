#pragma once

#include <cstddef>
#include <string_view>

namespace vorl {

// How many UTF-16 code units of `inserted` the field takes when they replace
// `selectedLength` of its `textLength` units: all of them when the result
// stays within kMaxTextLength, otherwise the longest start that does. The cut
// never falls between the two halves of a surrogate pair, so a character is
// either taken whole or left out.
std::size_t fittingInsertionLength(std::size_t textLength, std::size_t selectedLength, std::u16string_view inserted);

}  // namespace vorl
