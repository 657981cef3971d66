/*
 * Breaks off the play of a step and checks that nothing of the step goes on afterwards.
 * WatchedCook hands its Cook a spectator callback, and a play is stopped by throwing a local type
 * from that callback through the running play. The Leaving tests first time how long a step's
 * buttons stay in reach, then play it again up to moments spread over that length and leave by a
 * button. The Goal tests stop when the input blocker goes up at the end. Both then make every
 * gesture of `fidget` and expect no sound and just one change of step.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "recipes/plays.h"

namespace recipes {
namespace {

using testing::IsEmpty;

/// A cook whose play can be watched on every frame, and broken off.
class WatchedCook {
public:
    // The callback holds `this`, so the object has to stay where it was made.
    WatchedCook(const Course& course, int number)
        : cook(course, number, {.spectator = [this](auto&) {
                   if (watch_) watch_();
               }}) {}

    /// Plays the step, and gives the time of the last frame on which the page's buttons were in reach. The play
    /// stops at the first such frame from `ms` on.
    double playFor(double ms) {
        // Being local to the method, the type can't be mistaken for an error thrown by the play
        // itself, which still reaches the test.
        struct BrokenOff {};
        const double start = cook.now();
        double inReach = 0;
        // `number` is fixed as the play begins, so frames of a following step are not counted.
        watch_ = [&, number = cook.step()] {
            if (cook.step() != number || cook.blocked() || !cook.sees(cook.button("menu"))) return;
            inReach = cook.now() - start;
            // With `ms` infinite this does not throw, and the whole play is measured.
            if (inReach >= ms) throw BrokenOff{};
        };
        try {
            cook.playStep();
        } catch (const BrokenOff&) {
        }
        // The lambda refers to locals of this method, so it must be gone before they are.
        watch_ = {};
        return inReach;
    }

    /// Plays the step up to its goal, when the input blocker goes up after the step has taken input.
    void playUntilGoal() {
        struct AtGoal {};
        // The blocker may be up when the step begins; only its return after a free frame counts as
        // the goal.
        watch_ = [&, tookInput = false]() mutable {
            if (!cook.blocked()) tookInput = true;
            if (tookInput && cook.blocked()) throw AtGoal{};
        };
        try {
            cook.playStep();
        } catch (const AtGoal&) {
        }
        watch_ = {};
    }

private:
    // Declared before `cook`, so that it is already an empty action if the cook calls the
    // spectator while being made.
    engine::Action watch_;

public:
    Cook cook;
};

/// Every gesture that a step may be waiting for.
void fidget(Cook& cook) {
    constexpr engine::Point corner{4, 4};
    cook.press(corner);
    cook.shake();
    cook.pinch();
    cook.tilt(0.5);
    cook.wait(900);
    cook.tilt(0);
    cook.release(corner);
}

void expectInertAfter(Cook& cook, const std::string& which) {
    // The step that skip or back should lead to; menu makes no use of it.
    const int next = cook.step() + (which == "skip" ? 1 : -1);
    cook.tap(cook.button(which));
    EXPECT_THAT(cook.device().audio().effects(), IsEmpty());
    EXPECT_EQ(cook.stage().input().dragged(), nullptr);
    // Empties the record, so that the later checks hear only what sounds from here on.
    cook.takeEffects();
    fidget(cook);
    EXPECT_FALSE(cook.sees("dis_screen"));
    EXPECT_FALSE(cook.sees(cook.button("menu")));
    if (which == "menu") {
        cook.wait(7000);
        EXPECT_THAT(cook.takeEffects(), IsEmpty());
        EXPECT_EQ(cook.page(), "startPage");
        return;
    }
    // Step 0 is the gap between two steps, when the old one has been removed and the next one is
    // not yet made.
    cook.waitUntil([&] { return cook.step() == 0; }, "the step's removal");
    EXPECT_THAT(cook.takeEffects(), IsEmpty());
    EXPECT_THAT(cook.node("cont_mc").children(), IsEmpty());
    // Long enough for a timer left over from the old step to show itself by a second change of
    // step.
    cook.wait(7000);
    EXPECT_EQ(cook.step(), next);
}

class Leaving : public testing::TestWithParam<Course> {};

TEST_P(Leaving, WorksOnceAtAnyMomentOfAnyStepAndSilencesIt) {
    constexpr int moments = 7;
    const Course& course = GetParam();
    for (int number = 1; number <= course.steps; ++number) {
        std::vector<std::string> buttons{"menu"};
        if (number > 1) buttons.emplace_back("back");
        if (number < course.steps) buttons.emplace_back("skip");
        const double length = WatchedCook(course, number).playFor(std::numeric_limits<double>::infinity());
        for (int moment = 0; moment < moments; ++moment) {
            // Turns through the buttons from step to step: with menu, back and skip, step 2 begins
            // at index 2 with skip, then menu, then back.
            const std::string& which = buttons[(moment + number) % buttons.size()];
            // Seven moments from 0 to the full length, both included. Rounding down keeps the last
            // one within the measured time: 6001 ms gives 1000 for moment 1 and 6001 for moment 6.
            const double ms = std::floor(length * moment / (moments - 1));
            SCOPED_TRACE(testing::Message() << which << " at " << ms << " ms of step " << number);
            WatchedCook watched(course, number);
            watched.playFor(ms);
            expectInertAfter(watched.cook, which);
        }
    }
}

class Goal : public testing::TestWithParam<Course> {};

TEST_P(Goal, LeavesTheStepInertAndAdvancesOnce) {
    const Course& course = GetParam();
    // The last step is left out, as no step follows it.
    for (int number = 1; number < course.steps; ++number) {
        SCOPED_TRACE(testing::Message() << "step " << number);
        WatchedCook watched(course, number);
        watched.playUntilGoal();
        Cook& cook = watched.cook;
        cook.takeEffects();
        fidget(cook);
        EXPECT_THAT(cook.takeEffects(), IsEmpty());
        cook.waitForStep(number + 1);
        cook.wait(3000);
        EXPECT_EQ(cook.step(), number + 1);
    }
}

// The test names are made from the way a Course prints, so that text must differ between courses
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Leaving, testing::ValuesIn(allCourses), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, Goal, testing::ValuesIn(allCourses), testing::PrintToStringParamName());

}  // namespace
}  // namespace recipes
