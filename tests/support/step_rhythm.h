#pragma once

#include <cstdint>

// The rhythm of a held step button as the tests expect it, in milliseconds
// from the press: the first beat, then one beat every interval.
namespace vorl::oracle {

extern const std::int64_t kFirstBeat;
extern const std::int64_t kBeatInterval;

}  // namespace vorl::oracle
