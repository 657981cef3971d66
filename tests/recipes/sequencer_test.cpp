/*
 * Checks how a recipe moves from step to step: the timing of the change, which buttons each step
 * offers, where an interstitial comes up, and what a return to a recipe starts with. Each test
 * drives a Cook through real button presses or `goToStep` and reads the result from the stage.
 */
#include <gmock/gmock.h>

#include "recipes/cook.h"

namespace recipes {
namespace {

TEST(Sequencer, ClosesTheIrisAndMakesTheNextStepHalfASecondLater) {
    // Only the first pair needs its type written out; the braces after it take the same type.
    for (const auto& [course, irisMs] : {std::pair{cone1Course, 1000}, {brownieCourse, 2000}, {cupcakeCourse, 2000}}) {
        SCOPED_TRACE(course);
        Cook cook(course, 3);
        cook.pressButton("skip");
        // Pins both changes to the millisecond. For 1000 the old step is there at 999 and gone at
        // 1000; the next is missing at 1499 and made at 1500.
        cook.wait(irisMs - 1);
        EXPECT_EQ(cook.step(), 3);
        cook.wait(1);
        EXPECT_EQ(cook.piece(), "");
        cook.wait(499);
        EXPECT_EQ(cook.piece(), "");
        cook.wait(1);
        EXPECT_EQ(cook.step(), 4);
        EXPECT_FALSE(cook.blocked());
    }
}

TEST(Sequencer, ShowsOnlyTheButtonsThatLeadSomewhere) {
    for (const Course& course : allCourses) {
        Cook cook(course);
        for (int number = 1; number <= course.steps; ++number) {
            SCOPED_TRACE(testing::Message() << course << " step " << number);
            cook.goToStep(number);
            cook.waitFor(cook.button("menu"));
            EXPECT_EQ(cook.canTouch(cook.button("back")), number > 1);
            EXPECT_EQ(cook.canTouch(cook.button("skip")), number < course.steps);
            // True for the last four steps: 14 to 17 in a course of 17.
            EXPECT_EQ(cook.canTouch("more_btn"), number > course.steps - 4);
            const bool onTop = course.button == "recipe4" && number == 1;
            EXPECT_EQ(cook.node(cook.button("menu")).y(), onTop ? 26 : 708);
            EXPECT_EQ(cook.node("mute_mc").y(), onTop ? 42 : 724);
        }
    }
}

TEST(Sequencer, OffersAnInterstitialBeforeOneStepFromEitherSide) {
    // The walk for step 7 is 6, 7, 8, 7, 6, which enters the step once from below and once from
    // above.
    for (const auto& [course, adStep] : {std::pair{cone2Course, 7}, {brownieCourse, 7}, {cupcakeCourse, 5}}) {
        Cook cook(course, adStep - 1, {.settings = {.ads = shell::AdOffer::All}});
        for (const int number : {adStep, adStep + 1, adStep, adStep - 1}) {
            cook.goToStep(number);
            ASSERT_EQ(cook.sees("screen_mc1.screen_remove_mc"), number == adStep) << course << " step " << number;
            // On the step itself the interstitial must be closed before the walk can go on.
            if (number != adStep) continue;
            cook.waitFor("ad.close_btn");
            cook.tap("ad.close_btn");
        }
    }
}

TEST(Sequencer, ARecipeThatWasLeftBeginsAgainAtItsFirstStep) {
    Cook cook(cupcakeCourse, 3);
    cook.pressButton("menu");
    cook.open(cupcakeCourse);
    EXPECT_EQ(cook.piece(), "Cupcake.level1");
}

}  // namespace
}  // namespace recipes
