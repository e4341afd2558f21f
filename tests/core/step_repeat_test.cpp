/*
 * Checks when a held step button takes a step, using made-up times in place of a real timer. A
 * press starts the rhythm, calls to beat and release report whether a step is due, and a release
 * or cancel ends the hold. Due times come from the oracle's first delay and interval, so the
 * scripts follow those constants.
 */
#include "step_repeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "step_rhythm.h"

namespace vorl {
namespace {

// One scripted press of a step button: the timer firing at given times with
// the pointer on or off the button, then the release.
struct Event {
    enum Kind { Beat, Release } kind;
    StepRepeat::Millis at;
    bool pointerOver;
};

struct Script {
    std::string name;
    std::vector<Event> events;
    // The times of the events expected to report a step, in order; empty when none should.
    std::vector<StepRepeat::Millis> stepsAt;
};

TEST(StepRepeat, StepsOnReleaseAndOnBeatsWhileThePointerIsOver) {
    // Beats k = 0, 1, 2, ... fall due at first + k intervals after the press.
    const StepRepeat::Millis first = oracle::kFirstBeat;
    const StepRepeat::Millis interval = oracle::kBeatInterval;
    auto beat = [&](int k) { return first + k * interval; };
    // Due times stay on the grid set by the press. A beat at beat(3) plus half an interval makes
    // up for beats 1 to 3 with one step, and the next is due at beat(4), not a full interval
    // later. A beat with the pointer away is used up without a step. A release over the button
    // steps even after beats have already done so.
    const Script scripts[] = {
        {"quick click steps once, on release", {{Event::Release, first / 2, true}}, {first / 2}},
        {"press released away steps never", {{Event::Release, first / 2, false}}, {}},
        // A beat a moment before each due time must not step, so that the
        // rhythm fails whether it runs fast or slow.
        {"the first beat waits its delay",
         {{Event::Beat, beat(0) - 1, true},
          {Event::Beat, beat(0), true},
          {Event::Release, beat(0) + interval / 2, true}},
         {beat(0), beat(0) + interval / 2}},
        {"then one beat every interval",
         {{Event::Beat, beat(0), true},
          {Event::Beat, beat(1) - 1, true},
          {Event::Beat, beat(1), true},
          {Event::Beat, beat(2) - 1, true},
          {Event::Beat, beat(2), true},
          {Event::Release, beat(2) + 1, false}},
         {beat(0), beat(1), beat(2)}},
        {"off the button the rhythm goes on without steps",
         {{Event::Beat, beat(0), true},
          {Event::Beat, beat(1), false},
          {Event::Beat, beat(2), false},
          {Event::Beat, beat(3), true},
          {Event::Release, beat(3) + 1, true}},
         {beat(0), beat(3), beat(3) + 1}},
        {"coming back resumes on the next beat, no new wait",
         {{Event::Beat, beat(0), false}, {Event::Beat, beat(1), true}, {Event::Release, beat(1) + 1, false}},
         {beat(1)}},
        {"a late timer takes one step for the beats it missed",
         {{Event::Beat, beat(0), true},
          {Event::Beat, beat(3) + interval / 2, true},
          {Event::Beat, beat(4) - 1, true},
          {Event::Beat, beat(4), true},
          {Event::Release, beat(4) + 1, false}},
         {beat(0), beat(3) + interval / 2, beat(4)}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        StepRepeat repeat;
        // Pressing at 0 makes every time in a script the time since the press.
        repeat.press(0);
        std::vector<StepRepeat::Millis> steps;
        for (const Event& event : script.events) {
            // Release takes no time, so a step it reports is recorded under the event's own time.
            const bool stepped = event.kind == Event::Beat ? repeat.beat(event.at, event.pointerOver)
                                                           : repeat.release(event.pointerOver);
            if (stepped) {
                steps.push_back(event.at);
            }
        }
        EXPECT_EQ(steps, script.stepsAt);
        // Each script ends with a release, which has to end the hold whether or not it stepped.
        EXPECT_FALSE(repeat.isHeld());
    }
}

TEST(StepRepeat, SchedulesTheNextBeatAndNothingWhenReleased) {
    const StepRepeat::Millis pressed = 1000;
    StepRepeat repeat;
    EXPECT_FALSE(repeat.nextBeat());
    // A release with no press before it must not step, even with the pointer over the button.
    EXPECT_FALSE(repeat.release(true));
    repeat.press(pressed);
    EXPECT_EQ(repeat.nextBeat(), pressed + oracle::kFirstBeat);
    repeat.beat(pressed + oracle::kFirstBeat, true);
    EXPECT_EQ(repeat.nextBeat(), pressed + oracle::kFirstBeat + oracle::kBeatInterval);
    repeat.release(true);
    // This beat would have been due, but the release has already ended the hold.
    EXPECT_FALSE(repeat.beat(pressed + oracle::kFirstBeat + oracle::kBeatInterval, true));
}

TEST(StepRepeat, CancelEndsTheHoldWithoutAnotherStep) {
    StepRepeat repeat;
    repeat.press(0);
    EXPECT_TRUE(repeat.beat(oracle::kFirstBeat, true));
    repeat.cancel();
    EXPECT_FALSE(repeat.isHeld());
    // The beat is due and the pointer is over the button, so only the cancel can hold the step
    // back; the release that follows a cancelled press must not step either.
    EXPECT_FALSE(repeat.beat(oracle::kFirstBeat + oracle::kBeatInterval, true));
    EXPECT_FALSE(repeat.release(true));
    // A new press starts the rhythm afresh.
    const StepRepeat::Millis again = 1000;
    repeat.press(again);
    // The full first delay applies again, counted from the new press and not from the cancelled
    // one.
    EXPECT_FALSE(repeat.beat(again + oracle::kFirstBeat - 1, true));
    EXPECT_TRUE(repeat.beat(again + oracle::kFirstBeat, true));
}

}  // namespace
}  // namespace vorl
