#pragma once

#include <csignal>

namespace vorl::test {

// The signal that asks the tests' weston module to close every window. weston
// itself ends on SIGUSR2 from weston 14 on, so it is one of the real-time
// signals, which weston leaves alone.
inline int closeWindowsSignal() {
    return SIGRTMIN + 3;
}

}  // namespace vorl::test
