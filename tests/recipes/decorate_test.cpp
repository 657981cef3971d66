/*
 * Checks the decorating steps, the eating that follows them and the train, by driving a Cook to a
 * step and reading frames, positions, sounds and erased holes. Decorating goes from picking a cup
 * through panel taps to Next or Done; startEating takes that path and leaves the step ready for
 * bites. Sounds pile up until takeEffects hands them over, so tests empty them before the part
 * they measure. Meal lets one test run over the recipes and the table alike.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "recipes/plays.h"
#include "table/chef.h"

namespace recipes {
namespace {

using engine::numbered;
using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The frames of `layer` after each of `taps` taps on a panel.
std::vector<int> tapThrough(Cook& cook, const std::string& panel, const std::string& layer, int taps) {
    std::vector<int> frames;
    for (int tap = 0; tap < taps; ++tap) {
        // The frame is read right after the tap, with no wait between, so a layer has to change at
        // the tap itself.
        cook.tapWhenArmed(panel);
        frames.push_back(cook.frame(layer));
    }
    return frames;
}

/// Picks cup 1, changes an option, and waits until Next and Done are in view.
void decorateFirstCup(Cook& cook) {
    cook.tapWhenArmed("cup1");
    cook.tapWhenArmed("panel2");
    cook.wait(1000);
}

// Ends with the sounds of decorating thrown away, so that what takeEffects returns next comes from
// the eating alone.
void startEating(Cook& cook) {
    decorateFirstCup(cook);
    cook.tap("done_bt");
    cook.wait(2000);
    cook.takeEffects();
}

TEST(Decorate, PanelsOpenLateOnceAndCarryTheirOptionFromCupToCup) {
    Cook cook(cone1Course, 17);
    for (int cup = 1; int cream : {3, 7, 11, 14}) EXPECT_EQ(cook.frame(numbered("cup", cup++) + ".c1"), cream);
    cook.tapWhenArmed("cup3");
    // The two waits bracket the opening: shut 3950 ms after the cup is picked, open at 4050 ms.
    cook.wait(3950);
    EXPECT_FALSE(cook.armed("panel1"));
    cook.wait(100);
    EXPECT_TRUE(cook.armed("panel1"));
    EXPECT_FALSE(cook.canTouch("done_bt"));

    // Cup 3 starts on frame 11, yet the first tap gives 2: the panel counts through its own
    // options and ignores what the cup shows. After 17 it returns to 2, never to 1, whereas panel4
    // does come back to 1.
    EXPECT_THAT(tapThrough(cook, "panel1", "cup3.c1", 17),
                ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 2));
    EXPECT_THAT(tapThrough(cook, "panel4", "cup3.cc", 4), ElementsAre(2, 3, 4, 1));

    cook.tapWhenArmed("next_bt");
    EXPECT_FALSE(cook.armed("panel1"));
    cook.tapWhenArmed("cup2");
    // A plain tap is enough here, because the panels do not go through their late opening again
    // for the second cup.
    cook.tap("panel1");
    // Panel1 stood at 2 from cup 3, so its next option is 3, although cup 2 began on 7. Cup 3
    // keeps its 2.
    EXPECT_EQ(cook.frame("cup2.c1"), 3);
    EXPECT_EQ(cook.frame("cup3.c1"), 2);
}

TEST(Decorate, AWaffleConesFirstPanelRunsThroughItsBodiesAndKeepsTheOtherLayers) {
    Cook cook(cone3Course, 10);
    decorateFirstCup(cook);
    EXPECT_THAT(tapThrough(cook, "panel1", "cup1.cup.c1", 5), ElementsAre(2, 3, 4, 1, 2));
    // One panel runs through four creams on each of four bodies, and the body changes whenever the
    // cream returns to 1. The five taps above end on body 2 with cream 2, so two more taps stay on
    // body 2, four each follow on bodies 3 and 4, and the sixteenth tap in all is back at body 1
    // with cream 1.
    EXPECT_THAT(tapThrough(cook, "panel1", "cup1.cup", 11), ElementsAre(2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1));
    EXPECT_EQ(cook.frame("cup1.cup.c1"), 1);
    // Set by the tap on panel2 in decorateFirstCup; changing bodies must not reset it.
    EXPECT_EQ(cook.frame("cup1.cup.c2"), 2);
}

TEST(Decorate, TheEndScreenShowsTheCupcakesAsTheyWereDecorated) {
    Cook cook(cupcakeCourse, 6);
    cook.tapWhenArmed("cup2");
    EXPECT_THAT(tapThrough(cook, "panel1", "cup2.cc1", 6), ElementsAre(2, 3, 4, 5, 2, 3));
    cook.tapWhenArmed("done_bt");
    cook.wait(200);
    // All three bites come 200 ms after Done, while the cups are still on their way.
    for (int bite = 0; bite < 3; ++bite) cook.tap(Point{640, 300});
    cook.wait(2000);

    EXPECT_EQ(cook.node("cup2").alpha(), 0) << "eaten before they were home, the cups must stay away";
    EXPECT_EQ(cook.node("cupp2").alpha(), 1);
    EXPECT_EQ(cook.node("cupp2").position(), (Point{597, 485}));
    // The sixth tap left cc1 on 3, and the end screen's own cup has to show the same option.
    EXPECT_EQ(cook.frame("cupp2.c1"), 3);
    EXPECT_EQ(cook.frame("cupp2.cream"), 7);
    EXPECT_FALSE(cook.sees("menucook"));
}

TEST(Decorate, NextAndDoneInQuickSuccessionStillLeadToAgain) {
    for (const Course* course : {&cone1Course, &cone3Course, &brownieCourse, &cupcakeCourse}) {
        // Both orders are tried 50 ms apart, so the second button is pressed while the first is
        // still taking effect.
        for (const auto& [first, second] : {std::pair{"next_bt", "done_bt"}, {"done_bt", "next_bt"}}) {
            SCOPED_TRACE(testing::Message() << *course << ": " << first << " first");
            Cook cook(*course, course->steps);
            // Read before the cup is picked, as the values to which it must return.
            const Point home = cook.node("cup1").position();
            const double scale = cook.node("cup1").scaleX();
            decorateFirstCup(cook);
            cook.tap(first);
            cook.wait(50);
            cook.tap(second);
            cook.wait(3000);
            EXPECT_FALSE(cook.sees("dis_screen"));
            EXPECT_FALSE(cook.armed("cup1"));
            EXPECT_EQ(cook.node("cup1").position(), home);
            EXPECT_EQ(cook.node("cup1").scaleX(), scale);

            // Three bites finish the meal, and only then is the Again button waited for.
            for (int bite = 0; bite < 3; ++bite) cook.tap(home);
            cook.tapWhenArmed("again_btn");
            EXPECT_EQ(cook.page(), "selectPage");
        }
    }
}

TEST(Eating, BitesLeaveHolesUntilTheEndScreen) {
    for (const auto& [course, centre, radius] : {std::tuple{&cone1Course, Point{500, 300}, 50},
                                                 {&brownieCourse, Point{520, 320}, 50},
                                                 {&cupcakeCourse, Point{500, 300}, 40}}) {
        SCOPED_TRACE(*course);
        Cook cook(*course, course->steps);
        startEating(cook);
        // Held as a reference, so the checks below see the holes as they come and go.
        const engine::Node& food = cook.node("mc");
        cook.tap(Point{500, 300});
        // A press far from the food still makes a hole in these courses.
        cook.tap(Point{20, 20});
        // An assertion that stops the test, since front() on an empty list would be undefined.
        ASSERT_EQ(food.erased().size(), 2U);
        EXPECT_TRUE(food.contains(cook.node("cup1")));
        // The hole's centre is in the food's coordinates, which is why the same press at 500, 300
        // gives 520, 320 for the brownie.
        EXPECT_EQ(food.erased().front().centre, centre);
        EXPECT_EQ(food.erased().front().radius, radius);

        cook.tap(Point{20, 20});
        cook.tap(Point{20, 20});
        // Four presses but three sounds: the third bite is the last, and the fourth press does
        // nothing.
        EXPECT_THAT(cook.takeEffects(), ElementsAre("eatsoundeff", "eatsoundeff", "eatsoundeff"));
        cook.wait(1850);
        EXPECT_THAT(food.erased(), IsEmpty());
        EXPECT_EQ(cook.node("kivlantorMc").x(), 34);
    }
}

TEST(Eating, WaffleConesLieInsideTheAreaInWhichBitesCount) {
    Cook cook(cone3Course, 10);
    startEating(cook);
    const engine::Rect area{300, 200, 600, 300};
    const engine::Rect cones = cook.node("mc").bounds();
    // Equal only if the cones lie wholly within the area, with two units to spare on each side for
    // rounding.
    EXPECT_EQ(cones.intersection(area.grown(2)), cones);

    // One unit left of the area, then one below it. It spans 300 to 900 across and 200 to 500
    // down, and the two presses after these show that its corners still count.
    cook.tap(Point{299, 300});
    cook.tap(Point{600, 501});
    EXPECT_THAT(cook.takeEffects(), IsEmpty());
    cook.tap(Point{300, 200});
    cook.tap(Point{900, 500});
    EXPECT_EQ(cook.takeEffects().size(), 2U);
}

TEST(Eating, ThePressOnBackIsNoBite) {
    Cook cook(cone1Course, 17);
    startEating(cook);
    cook.pressButton("back");
    // The course was opened at step 17, so arriving at 16 proves that the press did reach the
    // button.
    cook.waitForStep(16);
    EXPECT_THAT(cook.takeEffects(), IsEmpty());
}

/// A recipe's last step as the eating begins, and what takes the bites there.
struct Meal {
    std::string name;
    /// Shared, so that the player is destroyed as what it was made: a Player has no virtual destructor.
    std::function<std::shared_ptr<support::Player>()> sitDown;
    // Path of the node in which bites leave their holes, as the player looks it up.
    std::string food;
};

std::vector<Meal> meals() {
    std::vector<Meal> meals;
    // By reference, since sitDown keeps a reference to its course and is called after this loop
    // has ended; a copy made by the loop would be gone by then.
    for (const Course& course : allCourses) {
        if (course.piecePrefix == cone4Course.piecePrefix) continue;  // its train ends without eating
        meals.push_back({testing::PrintToString(course),
                         [&course] {
                             auto cook = std::make_shared<Cook>(course, course.steps);
                             startEating(*cook);
                             return cook;
                         },
                         "mc"});
    }
    meals.push_back({"Table",
                     [] {
                         auto chef = std::make_shared<table::Chef>(13);
                         chef->wait(2100);
                         chef->tap("clip1");
                         chef->waitUntilArmed("done_btn");
                         chef->tap("done_btn");
                         chef->wait(1100);
                         return chef;
                     },
                     "tray6_mc.icecone"});
    return meals;
}

TEST(Eating, TheDialogsAnswersAreNoBites) {
    using device::Key;
    for (const Meal& meal : meals()) {
        SCOPED_TRACE(meal.name);
        const auto player = meal.sitDown();
        const engine::Node& food = player->node(meal.food);
        ASSERT_TRUE(player->sees(meal.food));
        player->takeEffects();

        // Two interruptions are answered in turn: the leave dialog with No, then the resume screen
        // after a visit to the background. Both answers are presses over a running meal, so
        // neither may sound or leave a hole.
        player->device().pressKey(Key::Back);
        player->tap("leave_ui.leaveui_no");
        player->visitBackground();
        player->tap("resume_ui");
        EXPECT_FALSE(player->sees("leaveui"));
        EXPECT_THAT(player->takeEffects(), IsEmpty());
        EXPECT_THAT(food.erased(), IsEmpty());

        // Lets the double-tap time pass, so that the bite is not paired with the press on
        // resume_ui.
        player->wait(engine::Input::doubleTapMs);
        player->tap(food.bounds().centre());
        EXPECT_THAT(player->takeEffects(), ElementsAre("eatsoundeff")) << "the eating goes on";

        player->device().pressKey(Key::Menu);
        player->tap("leave_ui.leaveui_yes");
        EXPECT_EQ(player->take(device::Output::Kind::Quit).size(), 1U);
        EXPECT_THAT(player->takeEffects(), Not(Contains("eatsoundeff")));
        // Still the one hole of the real bite, so the Yes added none.
        EXPECT_EQ(food.erased().size(), 1U);
    }
}

TEST(Eating, WhatNoLongerListensTakesNoPressFromTheFood) {
    const struct {
        const Course* course;
        /// Whether Done and Next rest where a press bites.
        bool overFood;
    } meals[] = {{&cone1Course, true},
                 {&cone2Course, true},
                 {&cone3Course, false},
                 {&brownieCourse, true},
                 {&cupcakeCourse, true}};
    for (const auto& [course, overFood] : meals) {
        SCOPED_TRACE(*course);
        Cook cook(*course, course->steps);
        decorateFirstCup(cook);
        // Taken while Done is at rest, because the last press below needs the spot after the
        // button has gone.
        const Point done = cook.centreOf("done_bt");
        cook.tap("done_bt");
        // startEating would wait 2000 ms, which is past the fade that this test needs to catch.
        cook.wait(300);
        const double fading = cook.node("done_bt").alpha();
        // Guards the timing: if Done were already gone or not yet fading, the presses below would
        // prove nothing about a fading button.
        ASSERT_TRUE(fading > 0.2 && fading < 0.8) << fading;
        ASSERT_FALSE(cook.node("done_bt").listens(engine::Pointer::Press));
        const Point next = cook.centreOf("next_bt");
        ASSERT_TRUE(cook.sees("next_bt")) << "Next is still on its way out";
        cook.takeEffects();

        // For the waffle cones the buttons rest outside the area in which bites count, so there
        // the same presses must stay silent.
        const std::vector<std::string> bite =
            overFood ? std::vector<std::string>{"eatsoundeff"} : std::vector<std::string>{};
        cook.tap(done);
        EXPECT_EQ(cook.takeEffects(), bite) << "on the fading Done";
        cook.tap(next);
        EXPECT_EQ(cook.takeEffects(), bite) << "on the Next that slides away";
        cook.photograph(testing::PrintToString(*course) + "_bitten_under_done_and_next");
        cook.wait(1000);
        ASSERT_FALSE(cook.sees("done_bt"));
        cook.tap(done);
        EXPECT_EQ(cook.takeEffects(), bite) << "where Done was";
    }
}

TEST(Train, EachStationCyclesItsOwnLayerAndIsLeftOnce) {
    Cook cook(cone4Course, 11);
    cook.tapWhenArmed("train.cup1");
    EXPECT_THAT(tapThrough(cook, "panel1", "train.cup1.c1", 5), ElementsAre(2, 3, 4, 1, 2));
    // The cup shows option 2 while the panel already shows 3, the one that the next tap would
    // give.
    EXPECT_EQ(cook.frame("panel1.cc"), 3);

    cook.wait(1000);
    cook.tap("next_bt");
    // The second press on Next and the press on the panel come after the station has been left, so
    // neither may change anything.
    cook.tap("next_bt");
    cook.tap("panel1");
    EXPECT_EQ(cook.frame("train.cup1.c1"), 2);
    cook.wait(5100);
    // Where one ride of 5100 ms brings bg2, although Next was pressed twice.
    EXPECT_EQ(cook.node("bg2").x(), 1055);
    EXPECT_FALSE(cook.armed("panel2")) << "no cup has been picked here";

    cook.tap("train.cup1");
    EXPECT_THAT(tapThrough(cook, "panel2", "train.cup1.c2", 2), ElementsAre(2, 3));
    cook.tap("train.cup3");
    // The option carries on from cup 1, which ended on 3, and goes back from 5 to 2 without
    // passing 1.
    EXPECT_THAT(tapThrough(cook, "panel2", "train.cup3.c2", 3), ElementsAre(4, 5, 2));

    for (int station = 3; station <= 4; ++station) {
        cook.tapWhenArmed("next_bt");
        cook.wait(5100);
        cook.tap("train.cup2");
        cook.tap(numbered("panel", station));
    }
    cook.wait(1000);
    EXPECT_FALSE(cook.canTouch("next_bt"));
    cook.tap("done_bt");
    cook.tap("train.cup2");
    cook.tap("panel4");
    // The single tap made before Done gave 2; the one after Done must not give 3.
    EXPECT_EQ(cook.frame("train.cup2.c4"), 2);
}

}  // namespace
}  // namespace recipes
