#pragma once

#include <cstdint>

namespace vorl {

// 65500, not 65535: the boxes can add up to more than the field will hold.
inline constexpr std::int32_t kMinValue = 0;
inline constexpr std::int32_t kMaxValue = 65500;
inline constexpr std::int32_t kIncrement = 1;

}  // namespace vorl
