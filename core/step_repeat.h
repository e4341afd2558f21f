#pragma once

#include <cstdint>
#include <optional>

namespace vorl {

// The rhythm of a held step button, driven by the caller's clock so that it
// can be tested without waiting. Beats fall kFirstDelay after the press and
// every kInterval after that; a beat steps only while the pointer is over the button,
// and the rhythm keeps going while it is not, so stepping resumes on the next
// beat when the pointer comes back.
class StepRepeat {
public:
    using Millis = std::int64_t;
    static constexpr Millis kFirstDelay = 400;
    static constexpr Millis kInterval = 100;

    void press(Millis now);
    // The caller's timer fired. Returns whether this beat takes a step. Beats
    // missed by a late timer collapse into one, as a busy machine would.
    bool beat(Millis now, bool pointerOver);
    // Returns whether the release takes a step.
    bool release(bool pointerOver);
    // The press ended without a release on the button (the grab was lost, the
    // window went away, the focus left): the hold ends and takes no step.
    void cancel() { nextBeat_.reset(); }

    bool isHeld() const { return nextBeat_.has_value(); }
    std::optional<Millis> nextBeat() const { return nextBeat_; }

private:
    std::optional<Millis> nextBeat_;
};

}  // namespace vorl
