#pragma once

#include <cstddef>
#include <cstdint>

namespace vorl {

// Below 65535: the boxes can add up to more than the field will hold.
inline constexpr std::int32_t kMinValue = 0;
inline constexpr std::int32_t kMaxValue = 65500;
inline constexpr std::int32_t kIncrement = 1;

// The most the field's text may hold, in UTF-16 code units, as the classic
// edit control counts its characters. Without a limit a pasted text of
// megabytes froze the window while the text was laid out.
inline constexpr std::size_t kMaxTextLength = 32767;

}  // namespace vorl
