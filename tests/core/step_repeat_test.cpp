#include "step_repeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    std::vector<StepRepeat::Millis> stepsAt;
};

TEST(StepRepeat, StepsOnReleaseAndOnBeatsWhileThePointerIsOver) {
    const Script scripts[] = {
        {"quick click steps once, on release", {{Event::Release, 80, true}}, {80}},
        {"press released away steps never", {{Event::Release, 80, false}}, {}},
        // A beat a moment before each due time must not step, so that the
        // rhythm fails whether it runs fast or slow.
        {"first beat waits 400 ms",
         {{Event::Beat, 399, true}, {Event::Beat, 400, true}, {Event::Release, 450, true}},
         {400, 450}},
        {"then every 100 ms",
         {{Event::Beat, 400, true},
          {Event::Beat, 499, true},
          {Event::Beat, 500, true},
          {Event::Beat, 599, true},
          {Event::Beat, 600, true},
          {Event::Release, 610, false}},
         {400, 500, 600}},
        {"off the button the rhythm goes on without steps",
         {{Event::Beat, 400, true},
          {Event::Beat, 500, false},
          {Event::Beat, 600, false},
          {Event::Beat, 700, true},
          {Event::Release, 720, true}},
         {400, 700, 720}},
        {"coming back resumes on the next beat, no new wait",
         {{Event::Beat, 400, false}, {Event::Beat, 500, true}, {Event::Release, 505, false}},
         {500}},
        {"a late timer takes one step for the beats it missed",
         {{Event::Beat, 400, true},
          {Event::Beat, 750, true},
          {Event::Beat, 790, true},
          {Event::Beat, 800, true},
          {Event::Release, 801, false}},
         {400, 750, 800}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        StepRepeat repeat;
        repeat.press(0);
        std::vector<StepRepeat::Millis> steps;
        for (const Event& event : script.events) {
            const bool stepped = event.kind == Event::Beat ? repeat.beat(event.at, event.pointerOver)
                                                           : repeat.release(event.pointerOver);
            if (stepped) {
                steps.push_back(event.at);
            }
        }
        EXPECT_EQ(steps, script.stepsAt);
        EXPECT_FALSE(repeat.isHeld());
    }
}

TEST(StepRepeat, SchedulesTheNextBeatAndNothingWhenReleased) {
    StepRepeat repeat;
    EXPECT_FALSE(repeat.nextBeat());
    EXPECT_FALSE(repeat.release(true));
    repeat.press(1000);
    EXPECT_EQ(repeat.nextBeat(), 1400);
    repeat.beat(1400, true);
    EXPECT_EQ(repeat.nextBeat(), 1500);
    repeat.release(true);
    EXPECT_FALSE(repeat.beat(1500, true));
}

TEST(StepRepeat, CancelEndsTheHoldWithoutAnotherStep) {
    StepRepeat repeat;
    repeat.press(0);
    EXPECT_TRUE(repeat.beat(400, true));
    repeat.cancel();
    EXPECT_FALSE(repeat.isHeld());
    EXPECT_FALSE(repeat.beat(500, true));
    EXPECT_FALSE(repeat.release(true));
    // A new press starts the rhythm afresh.
    repeat.press(1000);
    EXPECT_FALSE(repeat.beat(1399, true));
    EXPECT_TRUE(repeat.beat(1400, true));
}

}  // namespace
}  // namespace vorl
