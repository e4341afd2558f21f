/*
 * With these values the beats fall at 400, 500, 600 milliseconds and so on.
 */
#include "step_rhythm.h"

namespace vorl::oracle {

const std::int64_t kFirstBeat = 400;
const std::int64_t kBeatInterval = 100;

}  // namespace vorl::oracle
