/*
 * Plays single baking steps of several recipes and checks what they refuse, what they show and
 * when they end. A test builds a Cook from a course and a step number, acts by drops, taps,
 * presses and waits, and then reads the frames of clips, what is in the hand, the sounds and the
 * time left until the step advances. Where only the end of a step matters, a ready-made play
 * brings it there. Clip frames serve as the record of progress, so many expected numbers are frame
 * counts that add up over a test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "engine/locate.h"
#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::numbered;
using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// One point serves for every cup in the hold fill tests: what gets filled depends on where the bag
// was dropped, not on where the finger presses.
constexpr Point awayFromTheOven{900, 130};

TEST(BouncingTray, FollowsItsPathAndStaysWithinTheWalls) {
    Cook cook(cone1Course, 7);
    const engine::Node& tray = cook.node("muffin_mc");
    // Counting starts when the tray reaches this point, so the 46 frames below do not depend on
    // how long the step takes to begin.
    cook.waitUntil([&] { return tray.position() == Point{427, 513}; }, "the first move");
    cook.waitFrames(46);
    EXPECT_EQ(tray.position(), (Point{244, 191}));
    for (int frame = 0; frame < 2000; ++frame) {
        cook.waitFrames(1);
        // The walls stand at 244 and 244 + 572 = 816 across, and at 122 and 122 + 455 = 577 down.
        ASSERT_TRUE((engine::Rect{244, 122, 572, 455}.contains(tray.position()))) << frame;
    }
}

TEST(BouncingTray, TheFirstFreeHoleTakesTheCupAndAMissStaysInHand) {
    Cook cook(brownieCourse, 4);
    // A function and not a stored point, because the tray keeps moving and the place has to be
    // worked out anew for each drop. It lies over the holes of cup1 and cup2 alike, so the order
    // of the holes decides.
    const auto betweenTwo = [&] { return cook.node("muffin_mc").toStage({-31, 70}); };
    cook.pickUp("cups_mc");
    cook.dropOn("cups_mc");
    cook.dropOn("cups_mc");
    EXPECT_TRUE(cook.holds("cup"));
    // The stack goes one frame on with each cup taken. Frame 2 means one cup is gone, and the two
    // drops on the stack neither gave it back nor took another.
    EXPECT_EQ(cook.frame("cups_mc"), 2);

    cook.dropAt(betweenTwo());
    EXPECT_EQ(cook.frame("muffin_mc.cup1"), 2);
    EXPECT_EQ(cook.frame("muffin_mc.cup2"), 1);
    cook.pickUp("cups_mc");
    cook.dropAt(betweenTwo());
    EXPECT_EQ(cook.frame("muffin_mc.cup2"), 2);
    cook.pickUp("cups_mc");
    cook.dropAt(betweenTwo());
    EXPECT_TRUE(cook.holds("cup"));
}

TEST(BouncingTray, OffersTheNextCupWithTheHint300MsAfterALanding) {
    for (const auto& [course, number] : {std::pair{cone1Course, 7}, {cone2Course, 5}, {brownieCourse, 4}}) {
        SCOPED_TRACE(course);
        Cook cook(course, number);
        cook.pickUp("cups_mc");
        cook.dropOn("muffin_mc.cup1");
        ASSERT_EQ(cook.frame("muffin_mc.cup1"), 2);
        const double landed = cook.now();
        for (const double ms : {40.0, 290.0}) {
            // Measured from the landing and not from the last tap, so that time spent by the tap
            // itself cannot push the second try past 300 ms.
            cook.wait(landed + ms - cook.now());
            cook.tap(cook.pointOn("cups_mc"));
            EXPECT_FALSE(cook.sees("cup")) << ms << " ms after the landing";
            EXPECT_FALSE(cook.sees("hand_mc")) << ms << " ms after the landing";
        }
        cook.wait(landed + 300 - cook.now());
        EXPECT_TRUE(cook.sees("hand_mc"));
        cook.press(cook.pointOn("cups_mc"));
        EXPECT_TRUE(cook.holds("cup"));
        EXPECT_EQ(cook.frame("cups_mc"), 3);
    }
}

TEST(BouncingTray, GivesNoSeventhCup) {
    Cook cook(cone2Course, 5);
    playBouncingTray(cook);
    cook.press(cook.centreOf("cups_mc"));
    EXPECT_FALSE(cook.sees("cup"));
    EXPECT_NEAR(cook.msUntilAdvance(), 1300, engine::frameMs);
}

TEST(ScoopFill, RefusesWrongDrops) {
    Cook cook(cone1Course, 8);
    cook.pickUp("item1");
    cook.dropOn("box.c2.hit");
    EXPECT_TRUE(cook.holds("item1")) << "an empty scoop over a cone";
    // The first trip puts a layer into cone 2. The second brings another scoop from the same bowl,
    // which the cone has to refuse.
    for (int trip = 0; trip < 2; ++trip) {
        cook.dropOn("bowl1.bowlhit");
        cook.waitToHold("item1");
        cook.dropOn("bowl1.bowlhit");
        EXPECT_TRUE(cook.holds("item1")) << "a full scoop over the bowl";
        cook.dropOn("box.c2.hit");
        cook.waitToHold("item1");
    }
    EXPECT_EQ(cook.frame("item1"), 2) << "a second scoop for one cone";
    // A layer is worth 20 frames, so a second scoop let in by mistake would show as more than 20;
    // a cone with its three layers stands at 60.
    EXPECT_EQ(cook.frame("box.c2.c"), 20);
}

TEST(ScoopFill, GivesEachConeThreeLayers) {
    Cook cook(cone1Course, 8);
    // Clears the sounds made so far, so that the list compared below holds those of the play
    // alone.
    cook.takeEffects();
    playScoopFill(cook);
    cook.waitForGoal();
    for (int cone = 1; cone <= 6; ++cone) EXPECT_EQ(cook.frame(numbered("box.c", cone) + ".c"), 60);
    // Six cones with three layers each make 18 trips, with one sound for each.
    EXPECT_EQ(cook.takeEffects(), std::vector<std::string>(18, "oilPouring"));
    EXPECT_NEAR(cook.msUntilAdvance(), 2000, engine::frameMs);
}

TEST(ScoopFill, TheHandShowsAFreeMouldOnEveryTrip) {
    // The play drops where the hand points, and fails when the mould under the fingertip refuses.
    const std::pair<Course, int> steps[] = {{cone1Course, 8}, {cone4Course, 6}, {brownieCourse, 5}, {cupcakeCourse, 3}};
    for (const auto& [course, number] : steps) {
        SCOPED_TRACE(course);
        Cook cook(course, number);
        EXPECT_NO_THROW(playScoopFill(cook));
        EXPECT_NO_THROW(cook.waitForGoal());
    }
}

TEST(ScoopFill, EndsTwoSecondsAfterTheLastDropInTheBrownieAndCupcakeRecipes) {
    for (const auto& [course, number] : {std::pair{brownieCourse, 5}, {cupcakeCourse, 3}}) {
        Cook cook(course, number);
        playScoopFill(cook);
        // There is no wait for the goal before this: the two seconds are already running at the
        // last drop, while in the cone recipe above they are still whole once the goal is reached.
        EXPECT_NEAR(cook.msUntilAdvance(), 2000, engine::frameMs) << course;
    }
}

TEST(ScoopFill, SkipDuringTheLastFillMovesOneStep) {
    // The fill clip that is still playing calls back when it ends; the step that it belonged to has gone by then.
    for (const auto& [number, play] : {std::pair<int, Play>{6, playScoopFill}, {8, playHoldFill}, {9, playGarnish}}) {
        Cook cook(cone4Course, number);
        play(cook);
        cook.pressButton("skip");
        // Long enough for the old fill to end and call back. If that call still counted, the step
        // would be number + 2.
        cook.wait(10000);
        EXPECT_EQ(cook.step(), number + 1);
    }
}

TEST(HoldFill, FillsOnlyWhileAFreshPressIsDown) {
    Cook cook(cone1Course, 9);
    const std::string fill = "muffin_mc.cup5.c.c";
    cook.pickUp("item1");
    cook.dropOn("muffin_mc.cup5.hit");
    EXPECT_EQ(cook.frame("dis_screen"), 18);
    // This press begins right after the drop and is held well beyond the 100 ms. It still must not
    // fill, so what counts is when a press begins, not how long it lasts.
    cook.press(awayFromTheOven);
    cook.wait(500);
    EXPECT_EQ(cook.frame(fill), 2) << "a press within 100 ms of the drop";
    cook.release(awayFromTheOven);

    cook.press(awayFromTheOven);
    cook.waitFrames(10);
    cook.release(awayFromTheOven);
    cook.wait(500);
    // The fill moves one frame for each frame the press is held: 2 + 10 = 12, and nothing is added
    // in the 500 ms after the release. The next 27 frames bring it to 39, where the cup is full
    // and the bag is back in the hand.
    EXPECT_EQ(cook.frame(fill), 12);
    cook.press(awayFromTheOven);
    cook.waitFrames(27);
    EXPECT_TRUE(cook.holds("item1"));
    EXPECT_FALSE(cook.sees("dis_screen"));
    EXPECT_EQ(cook.frame(fill), 39);
}

TEST(HoldFill, SendsTheBagHomeAfterTheLastCup) {
    Cook cook(cone4Course, 8);
    cook.takeEffects();
    playHoldFill(cook);
    EXPECT_EQ(cook.takeEffects(), std::vector<std::string>(4, "scratch"));
    EXPECT_NEAR(cook.msUntilAdvance(), 2000, engine::frameMs);
    EXPECT_EQ(cook.node("item1").position(), (Point{1090, 565}));
}

/// As "#rrggbb", or "none".
std::string colourOf(const engine::Node& node) {
    const auto colour = node.color();
    if (!colour) return "none";
    // Room for the #, six digits and the closing zero. Small values are padded, so 0xff becomes
    // #0000ff.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour->rgb);
    return text;
}

TEST(HoldFill, TheBagAndTheCardShowWhatIsPipedIntoEachCup) {
    for (const auto& [course, number] : {std::pair{cone1Course, 9}, {cone4Course, 8}}) {
        SCOPED_TRACE(course);
        Cook cook(course, number);
        // Picked up once for all cups, because the bag returns to the hand whenever a cup is full.
        cook.pickUp("item1");
        for (int n = 1; cook.find(numbered("muffin_mc.cup", n)); ++n) {
            const std::string cup = numbered("muffin_mc.cup", n);
            cook.move(cook.centreOf(cup + ".hit"));
            cook.waitFrames(1);
            // Read while the bag still hangs over the cup; the release on the next line hands the
            // work to the bag inside the cup.
            const std::string carried = colourOf(cook.node("item1"));
            cook.release(cook.centreOf(cup + ".hit"));
            cook.waitFrames(1);
            const std::string piped = colourOf(engine::locate(cook.node(cup), "bag"));
            EXPECT_EQ(carried, piped) << "the bag over " << cup;
            EXPECT_EQ(colourOf(cook.node("dis_screen.pl")), piped) << "the card over " << cup;
            // Gets past the 100 ms after a drop in which a press is ignored.
            cook.wait(150);
            cook.press(awayFromTheOven);
            cook.waitUntil([&] { return cook.sees("item1"); }, "a full cup");
            cook.release(awayFromTheOven);
        }
    }
}

// Starts each test with the oven door open and the raw tray in the hand. The sounds from before
// the door opened are dropped, so OvenOpen is the first one a test can find.
class TrayOven : public testing::Test {
protected:
    TrayOven() {
        cook.wait(3000);
        cook.takeEffects();
        cook.tapWhenArmed("ovan.hit");
        cook.pickUp("item1");
    }

    // Needs the raw tray in the hand. It goes in first, then the tap on hit closes the door, and
    // only then does hit1 act as the switch.
    void switchOn() {
        cook.dropOn("ovan.bowlhit");
        cook.tapWhenArmed("ovan.hit");
        cook.tapWhenArmed("ovan.hit1");
    }

    Cook cook{cone1Course, 10};
};

TEST_F(TrayOven, AMissedRawTrayFliesHome) {
    cook.dropAt({1100, 250});
    cook.wait(990);
    // The flight home takes 1000 ms, and until its end the tray cannot be taken: still unarmed at
    // 990, armed 10 ms later.
    EXPECT_FALSE(cook.armed("item1"));
    cook.wait(10);
    EXPECT_TRUE(cook.armed("item1"));
    EXPECT_TRUE(cook.sees("item1.sh"));
    EXPECT_EQ(cook.node("hand_mc").position(), cook.node("item3").position() - (Point{0, 200}));
}

TEST_F(TrayOven, CountsFrom19To1AndCannotBeSwitchedOffEarly) {
    switchOn();
    for (int left = 19; left > 0; --left) {
        cook.wait(300);
        ASSERT_EQ(cook.text("time_txt"), std::to_string(left));
        // A tap on the switch at every tick has to be ignored; frame 2 after the loop shows the
        // oven still on.
        cook.tap(cook.centreOf("ovan.button1"));
    }
    EXPECT_EQ(cook.frame("ovan.button1"), 2);
    EXPECT_THAT(cook.device().audio().effects(), Contains("ovanrun"));
    // The 20th tick, 6000 ms after the start, takes away the number and the running sound. The
    // oven itself stays on until hit121 is tapped, and so the door stays shut.
    cook.wait(300);
    EXPECT_FALSE(cook.sees("time_txt"));
    EXPECT_THAT(cook.device().audio().effects(), IsEmpty());
    EXPECT_FALSE(cook.armed("ovan.hit")) << "the door of an oven that is on";
}

TEST_F(TrayOven, AMissedBakedTrayStaysInHand) {
    switchOn();
    cook.tapWhenArmed("ovan.hit121");
    cook.tapWhenArmed("ovan.hit");
    cook.pickUp("ovan.item2");
    cook.dropAt({300, 200});
    cook.dropAt({320, 200});
    EXPECT_TRUE(cook.holds("ovan.item2"));
    // The tray is enlarged once when taken. Two misses must not enlarge it again, which would give
    // 1.2 * 1.2 = 1.44.
    EXPECT_DOUBLE_EQ(cook.node("ovan.item2").scaleX(), 1.2);

    cook.dropOn("ovan.place");
    EXPECT_TRUE(cook.sees("item3"));
    cook.tapWhenArmed("ovan.hit1");
    cook.waitForGoal();
    // The second buttonSnd is the switching off by hit121. The last OvenClose comes from hit1,
    // which was the switch before and closes the door once the tray is out.
    EXPECT_THAT(cook.takeEffects(),
                ElementsAre("OvenOpen", "OvenClose", "buttonSnd", "ovanrun", "buttonSnd", "OvenOpen", "OvenClose"));
    EXPECT_NEAR(cook.msUntilAdvance(), 1000, engine::frameMs);
}

/// Whether the player sees a text that reads `text` anywhere in `node`.
bool showsText(const engine::Node& node, std::string_view text) {
    if (!node.visible()) return false;
    // The test of the kind has to come first, since the cast is valid only for a text node. The
    // whole text must match, so 120 does not count as 20.
    if (node.kind() == engine::Node::Kind::Text && static_cast<const engine::TextField&>(node).text() == text) {
        return true;
    }
    return std::ranges::any_of(node.children(), [&](const auto& child) { return showsText(*child, text); });
}

TEST(TrayOvens, ShowNineteenFirstATickAfterTheSwitchAndCountDownToOne) {
    constexpr double tickMs = 300;
    for (const auto& [course, number] : {std::pair{cone1Course, 10},
                                         {cone2Course, 7},
                                         {cone3Course, 5},
                                         {cone4Course, 7},
                                         {brownieCourse, 6},
                                         {cupcakeCourse, 4}}) {
        SCOPED_TRACE(course);
        Cook cook(course, number);
        cook.tapWhenArmed("ovan.hit");
        cook.pickUp("item1");
        cook.dropOn("ovan.bowlhit");
        // Without a switch, the closing of the door switches the oven on.
        cook.tapWhenArmed("ovan.hit");
        if (cook.find("ovan.button1")) cook.tapWhenArmed("ovan.hit1");
        cook.waitUntil([&] { return cook.sees("stop_mc"); }, "the countdown");

        const double start = cook.now();
        std::vector<std::string> changes;
        std::vector<std::string> expected;
        for (int left = 19; left > 0; --left) {
            // Number and tick add up to 20: 19 at tick 1, 1 at tick 19. At tick 20 the text is
            // gone, hence the entry below without a number.
            expected.push_back(numbered("", left) + " at tick " + numbered("", 20 - left));
        }
        expected.emplace_back(" at tick 20");
        std::string shown;
        // The countdown takes 20 * 300 = 6000 ms; the limit of 7000 ends the loop even if the sign
        // never goes away.
        while (cook.sees("stop_mc") && cook.now() < start + 7000) {
            cook.waitFrames(1);
            std::string now = cook.sees("time_txt") ? cook.text("time_txt") : "";
            // A 20 shown anywhere on the stage is entered as a change of its own, and as it is not
            // among the expected ones the test then fails.
            if (showsText(cook.stage().root(), "20")) now = "20";
            if (now == shown) continue;
            shown = now;
            // The cast rounds down, so a change seen a little after its tick still counts for it:
            // 5720 / 300 gives 19.
            changes.push_back(now + " at tick " + numbered("", static_cast<int>((cook.now() - start) / tickMs)));
        }
        EXPECT_EQ(changes, expected);
    }
}

TEST(OvenWithoutSwitch, EndsWhenTheTrayIsOut) {
    Cook cook(cone4Course, 7);
    cook.takeEffects();
    playTrayOven(cook);
    // The play closes the door at the end only if the stage still takes input. Here the step is
    // over once the tray is out, so no second OvenClose follows.
    EXPECT_THAT(cook.takeEffects(), ElementsAre("OvenOpen", "OvenClose", "OvenOpen"));
    EXPECT_NEAR(cook.msUntilAdvance(), 500, engine::frameMs);
}

TEST(OvenOpenedEarly, HasTheHandPointAtTheTrayOnceItIsThere) {
    Cook cook(cupcakeCourse, 4);
    cook.tapWhenArmed("ovan.hit");
    cook.wait(500);
    ASSERT_FALSE(cook.sees("item1"));
    EXPECT_FALSE(cook.sees("hand_mc"));
    cook.waitFor("item1");
    EXPECT_TRUE(cook.armed("item1"));
    EXPECT_EQ(cook.node("hand_mc").x(), cook.node("item1").x());
}

TEST(PanOven, TakesNoTapBeforeItIsFilledOrWhileItBakes) {
    Cook cook(cone3Course, 7);
    // Taps a point given in the oven's own coordinates, then waits 300 ms so that a wrong reaction
    // would have time to move the clip off the frame.
    const auto expectDeafAt = [&](int frame) {
        cook.tap(cook.node("ovan").toStage({-100, 60}));
        cook.wait(300);
        EXPECT_EQ(cook.frame("ovan"), frame);
    };
    cook.wait(3000);
    cook.tapWhenArmed("ovan.hit");
    expectDeafAt(2);
    cook.pickUp("item1");
    cook.dropOn("ovan.bowlhit");
    // The pan is in, but the oven stays at frame 2 until the device is tilted; the pour then runs
    // to frame 42.
    expectDeafAt(2);
    cook.tilt(0.5);
    cook.waitUntil([&] { return cook.frame("ovan") == 42; }, "the pour");
    expectDeafAt(42);

    cook.tapWhenArmed("ovan.hit");
    cook.wait(300);
    EXPECT_EQ(cook.text("timepanel.time_txt"), "19");
    EXPECT_THAT(cook.device().audio().effects(), Contains("clocktime"));
    expectDeafAt(48);
    cook.tapWhenArmed("ovan.hit121");
    // Input is still open at 450 ms and blocked at 550, with about 450 ms left: from switching off
    // to the next step it takes 1000 ms in all.
    cook.wait(450);
    EXPECT_FALSE(cook.blocked());
    cook.wait(100);
    EXPECT_TRUE(cook.blocked());
    EXPECT_NEAR(cook.msUntilAdvance(), 450, engine::frameMs);
}

}  // namespace
}  // namespace recipes
