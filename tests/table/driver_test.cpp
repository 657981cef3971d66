/*
 * Plays the cook recipe as a whole and checks how its steps follow one another: by themselves, by
 * back, skip and menu, behind the ad screen, and without a microphone. Tests that pass an empty
 * setup get the change that takes three seconds under a veil, so they count time from the press.
 * Those on `withoutAds()` see a change as soon as the tap returns, and can check or tap again
 * without waiting.
 */
#include <gmock/gmock.h>

#include "table/chef.h"

namespace table {
namespace {

TEST(CookRecipe, IsPlayedToPlayAgainTwiceInOneRun) {
    Chef chef(1, {});
    // The second run starts from the mode select in the same program, so anything the first run
    // left behind would show here.
    for (int run = 1; run <= 2; ++run) {
        for (int step = 1; step <= 13; ++step) {
            chef.waitForStep(step);
            // The first step has no back button, the last has no skip button, and the store shows
            // on the first alone.
            EXPECT_EQ(chef.sees("back_btn"), step > 1);
            EXPECT_EQ(chef.sees("skip_btn"), step < 13);
            EXPECT_EQ(chef.sees("store"), step == 1);
            if (step > 1) {
                EXPECT_FALSE(chef.canTouch("store"));
            }
            chef.playStep();
        }
        EXPECT_FALSE(chef.sees("menu_btn"));
        chef.tap("again_btn");
        ASSERT_EQ(chef.page(), "selectPage");
        chef.tap("cooking_btn");
        chef.pickRecipe();
    }
}

TEST(CookRecipe, WithAdsAChangeTakesThreeSecondsAndIgnoresFurtherPresses) {
    Chef chef(2, {});
    // Where the buttons stand, since the veil lies over them once the change has begun.
    for (const auto button : {"skip_btn", "skip_btn", "skip_btn", "back_btn", "menu_btn"}) {
        // Tapping by point goes straight to the place; tapping by path would wait until the button
        // is in reach again.
        chef.tap(chef.centreOf(button));
        chef.wait(100);
    }
    // The five taps have used 500 ms, so this stands at 2950 ms after the first one and the next
    // wait at 3050, on either side of the three seconds.
    chef.wait(2450);
    EXPECT_EQ(chef.step(), 2);
    EXPECT_TRUE(chef.sees("changing_mc"));
    chef.photograph("changing");
    chef.wait(100);
    EXPECT_EQ(chef.step(), 3);
    EXPECT_FALSE(chef.sees("changing_mc"));
    // Long enough for two more changes, had the later presses been kept for afterwards.
    chef.wait(7000);
    EXPECT_EQ(chef.step(), 3);
}

TEST(CookRecipe, WithAdsTheButtonsSleepUnderTheVeilWhileTheStepChanges) {
    const auto buttons = {"back_btn", "menu_btn", "skip_btn"};
    Chef chef(2, {});
    chef.tap("skip_btn");
    // The waits add up: the checks are made at 100 and at 2900 ms, and the buttons are awake again
    // at 3100.
    for (const double ms : {100, 2800}) {
        chef.wait(ms);
        chef.photograph("asleep");
        ASSERT_TRUE(chef.sees("changing_mc"));
        for (const auto button : buttons) EXPECT_FALSE(chef.canTouch(button)) << button << " at " << ms;
        EXPECT_TRUE(chef.canTouch("mute_mc"));
    }
    chef.wait(200);
    for (const auto button : buttons) EXPECT_TRUE(chef.canTouch(button)) << button;
}

TEST(CookRecipe, AnAdComesAtEveryFifthCountAndTheNextStepWaitsBehindIt) {
    support::Setup setup;
    setup.settings.ads = promo::AdOffer::All;
    Chef chef(1, setup);
    // A skip counts twice, so the fifth is the first to reach a multiple of five.
    for (int skips = 1; skips <= 5; ++skips) {
        chef.tap("skip_btn");
        chef.wait(6000);
        EXPECT_EQ(chef.sees("ad.close_btn"), skips == 5) << skips;
    }
    chef.waitFor("ad.close_btn");
    chef.tap("ad.close_btn");
    chef.waitFor("skip_btn");
    // Five skips from step 1 lead to 6: the ad delays the step but does not swallow it.
    EXPECT_EQ(chef.step(), 6);
}

TEST(CookRecipe, APressJustAfterAStepHasEndedMovesOneStepFromIt) {
    struct Case {
        int step;
        /// None: the next step comes by itself within 700 ms, so the others are pressed in that time.
        const char* button;
        int expected;
    };
    const Case cases[] = {{12, nullptr, 13},   {12, "skip_btn", 13}, {12, "back_btn", 11},
                          {12, "menu_btn", 0}, {1, nullptr, 2},      {1, "skip_btn", 2}};
    for (const auto& [step, button, expected] : cases) {
        Chef chef(step, {});
        chef.playStep();
        // Stops shortly before the step would move on by itself, which the cases without a button
        // confirm 700 ms later.
        chef.wait(step == 1 ? 1300 : 4900);
        ASSERT_EQ(chef.step(), step);
        if (!button) {
            chef.wait(700);
            EXPECT_EQ(chef.step(), expected) << step;
            continue;
        }
        chef.tap(button);
        chef.wait(1000);
        // The step that has ended stays while the ad screen plays: its own follow-up is not to come in between.
        if (expected != 0) {
            EXPECT_EQ(chef.step(), step) << button;
        }
        // Now 3100 ms after the press. Had both the press and the step's own follow-up counted,
        // skip on step 1 would have led to 3 instead of 2.
        chef.wait(2100);
        EXPECT_EQ(chef.step(), expected) << button;
        EXPECT_EQ(chef.page(), expected == 0 ? "startPage" : "gamePage");
    }
}

TEST(CookRecipe, WithoutAMicrophoneTheBlowingIsPassedOverForTheRestOfTheRun) {
    auto setup = withoutAds();
    setup.device.microphone = false;
    Chef chef(9, setup);
    chef.playStep();
    // Baking ends step 9, and step 10, which needs blowing, is left out, so 11 comes next.
    chef.waitUntil([&] { return chef.step() != 9; }, "the next step");
    EXPECT_EQ(chef.step(), 11);
    // Permission that comes later does not bring step 10 back in this run: back and skip both
    // still pass over it.
    chef.device().permitMicrophone(true);
    chef.tap("back_btn");
    EXPECT_EQ(chef.step(), 9);
    chef.tap("skip_btn");
    EXPECT_EQ(chef.step(), 11);
}

TEST(CookRecipe, WhatAStepPutUpGoesWithIt) {
    Chef chef(2);
    chef.tap("knife_mc");
    chef.wait(200);
    chef.tap("skip_btn");
    EXPECT_EQ(chef.stage().input().dragged(), nullptr);

    chef.tap("skip_btn");
    // The tilt is kept, so each ingredient pours as soon as it is over the mixer, and the wait for
    // the next hint covers the pour.
    chef.tilt(0.6);
    for (int ingredient = 0; ingredient < 5; ++ingredient) chef.carryAsHinted();
    chef.tap(chef.hinted());
    ASSERT_TRUE(chef.sees("mi_mc"));
    chef.tap("skip_btn");
    EXPECT_FALSE(chef.sees("mi_mc"));

    while (chef.step() < 7) chef.tap("skip_btn");
    chef.wait(50);
    chef.tap("cups_mc");
    ASSERT_TRUE(chef.sees("cupFitDrag"));
    chef.tap("skip_btn");
    // Looks for the node itself, as the cup must be removed and not just hidden.
    EXPECT_FALSE(chef.find("cupFitDrag"));

    while (chef.step() < 10) chef.tap("skip_btn");
    chef.wait(200);
    // The step listens to the microphone while it is shown, and leaving it has to end the capture.
    ASSERT_TRUE(chef.device().capturing());
    chef.tap("skip_btn");
    EXPECT_FALSE(chef.device().capturing());
    EXPECT_FALSE(chef.sees("dis_screen"));
}

TEST(CookRecipe, TheMKeyMutesOnThisPageOnly) {
    Chef chef(3);
    chef.device().pressKey(device::Key::Other, 'M');
    EXPECT_EQ(chef.frame("mute_mc"), 2);
    chef.tap("menu_btn");
    chef.wait(200);
    chef.device().pressKey(device::Key::Other, 'M');
    // Still 2: the second key press, made after leaving by the menu, has not switched the sound
    // back on.
    EXPECT_EQ(chef.frame("mute_mc"), 2);
}

}  // namespace
}  // namespace table
