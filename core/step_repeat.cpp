/*
 * Keeps one optional due time that a press sets, a due beat pushes forward and a release clears;
 * an empty one means no hold.
 */
#include "step_repeat.h"

namespace vorl {

void StepRepeat::press(Millis now) {
    nextBeat_ = now + kFirstDelay;
}

bool StepRepeat::beat(Millis now, bool pointerOver) {
    if (!nextBeat_ || now < *nextBeat_) {
        return false;
    }
    // After a press at 0, a beat at 650 moves the due time from 400 to 700 and counts once.
    while (*nextBeat_ <= now) {
        *nextBeat_ += kInterval;
    }
    return pointerOver;
}

bool StepRepeat::release(bool pointerOver) {
    const bool wasHeld = isHeld();
    nextBeat_.reset();
    return wasHeld && pointerOver;
}

}  // namespace vorl
