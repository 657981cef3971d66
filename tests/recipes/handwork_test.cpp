/*
 * Checks the rules of the handwork steps at their limits: how fast a stroke must be, how early a
 * tap is ignored, which drops are refused and how long the step waits before it advances. A
 * typical test opens a step, makes a wrong move that must change nothing, then the right one, and
 * reads progress from the frames of the dish. The time to the advance is measured last, because it
 * counts from the final action.
 */
#include <gmock/gmock.h>

#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::numbered;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// A drop here is refused by the steps that use it: the item stays in hand and the dish keeps its
// frame.
constexpr Point awayFromTheWork{1100, 130};
constexpr double slackMs = 11;

/// Moves the pointer by `step`, once a frame.
void sweep(Cook& cook, Point step, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Relative to where the pointer is now, so sweeps called one after another add up.
        cook.move(cook.stage().input().position() + step);
        cook.waitFrames(1);
    }
}

void beginRubAt(Cook& cook, Point place) {
    cook.pickUp("item2");
    cook.dropAt(place);
    cook.waitFrames(2);
}

TEST(Rub, CountsOnlyVerticalStrokesFasterThanTwentyAFrame) {
    struct Case {
        Point step;
        bool counts;
    };
    // The limit lies between 20 and 21 units a frame, in either direction, and sideways movement
    // does not count even at 40.
    for (const auto [step, counts] :
         {Case{{0, 20}, false}, {{0, -20}, false}, {{40, 0}, false}, {{0, 21}, true}, {{0, -21}, true}}) {
        Cook cook(cone2Course, 8);
        beginRubAt(cook, {620, 475});
        sweep(cook, step, 5);
        // Frame 1 is the untouched food, so anything above it means that strokes were counted.
        EXPECT_EQ(cook.frame("bowl.cake") > 1, counts) << step.x << ", " << step.y;
        EXPECT_EQ(cook.frame("loader_mc"), cook.frame("bowl.cake"));
    }
}

TEST(Rub, PausesAtAnEdgeUntilThePointerIsStrictlyInside) {
    Cook cook(cone3Course, 4);
    cook.pickUp("item2");
    cook.dropAt(awayFromTheWork);
    EXPECT_TRUE(cook.holds("item2"));
    EXPECT_FALSE(cook.sees("dis_screen"));

    cook.dropAt({620, 380});
    EXPECT_EQ(cook.frame("dis_screen"), 19);
    // From x 620 to 395, outside the left edge at 400. The strokes that follow are fast enough but
    // must not count, and the next 5 units end exactly on the edge, which is still not inside.
    sweep(cook, {-225, 0}, 1);
    sweep(cook, {0, 30}, 5);
    sweep(cook, {5, 0}, 1);
    EXPECT_EQ(cook.node("item2").position(), (Point{410, 380}));
    EXPECT_EQ(cook.frame("bowl.cake"), 1);

    sweep(cook, {1, 0}, 1);
    // At x 401 the tool jumps to the pointer, whose y has meanwhile gone from 380 to 530 in five
    // moves of 30.
    EXPECT_EQ(cook.node("item2").position(), (Point{401, 530}));
    sweep(cook, {0, -30}, 3);
    EXPECT_GT(cook.frame("bowl.cake"), 1);
}

TEST(Rub, ClicksOnceAndAdvances1400MsAfterTheLastStroke) {
    Cook cook(cone2Course, 10);
    cook.takeEffects();
    beginRubAt(cook, {620, 450});
    for (int stroke = 0; stroke < 100 && cook.sees("item2"); ++stroke) {
        cook.waitFrames(1);
        // Alternates between 500 and 450, so a stroke covers 50 units, well above the limit.
        cook.move({620, stroke % 2 ? 450.0 : 500.0});
    }
    EXPECT_EQ(cook.frame("bowl.cake"), 60);
    EXPECT_FALSE(cook.sees("dis_screen"));
    EXPECT_FALSE(cook.blocked());
    EXPECT_NEAR(cook.msUntilAdvance(), 1400, slackMs);
    EXPECT_FALSE(cook.sees("loader_mc"));
    EXPECT_THAT(cook.takeEffects(), ElementsAre("click"));
}

TEST(Rub, TheFoodLiesWhereTheToolIsHeld) {
    // The tool is kept inside this area while it rubs, so food drawn beyond it could not be reached.
    constexpr engine::Rect area{400, 350, 500, 250};
    for (const auto& [course, number] : {std::pair{cone2Course, 8}, {cone2Course, 10}, {cone3Course, 4}}) {
        SCOPED_TRACE(testing::Message() << course << " step " << number);
        Cook cook(course, number);
        const engine::Node& food = cook.node("bowl.cake");
        EXPECT_EQ(food.bounds().intersection(area), food.bounds());
        playRub(cook);
        EXPECT_EQ(cook.frame("bowl.cake"), 60);
        // Checked again after rubbing, because the food's last frame may have other bounds than
        // its first.
        EXPECT_EQ(food.bounds().intersection(area), food.bounds());
    }
}

TEST(RepeatDrop, TakesSixDropsAndSendsTheDishHomeEmpty) {
    Cook cook(cone2Course, 9);
    cook.pickUp("item1");
    for (int drop = 0; drop < 6; ++drop) {
        cook.waitToHold("item1");
        cook.dropAt(awayFromTheWork);
        cook.waitFrames(2);
        // A drop moves the bowl on by 8 frames: 1, 9, 17 and so on to 41 before the sixth, which
        // ends at 49. The refused drop just above must not add to it.
        ASSERT_EQ(cook.frame("bowl"), 1 + 8 * drop);
        cook.dropOn("bowl.bowlhit");
        // A further press on the bowl must not count as another drop; the frame checks of the next
        // round and after the loop would show it.
        cook.tap(cook.centreOf("bowl.bowlhit"));
    }
    cook.waitForGoal();
    EXPECT_EQ(cook.frame("bowl"), 49);
    EXPECT_EQ(cook.frame("item1"), 2);
    EXPECT_TRUE(cook.sees("item1.shadow1"));
    EXPECT_NEAR(cook.msUntilAdvance(), 1000, engine::frameMs);
}

TEST(Transfer, EmptiesTheBowlAtThePressAndTakesSevenTapsOnceTheLidIsOn) {
    Cook cook(cone2Course, 12);
    for (int piece = 6; piece >= 1; --piece) {
        cook.pickUp(numbered("bowl1.item", piece));
        cook.dropAt(awayFromTheWork);
        // One more than the pieces already moved: 1 while piece 6 is in hand, 6 while piece 1 is.
        ASSERT_EQ(cook.frame("bowl.s"), 7 - piece);
        cook.dropOn("bowl");
    }
    cook.pickUp("bowl");
    // Checked with the bowl still in hand, since the change belongs to the press and not to the
    // drop.
    EXPECT_EQ(cook.node("bowl1").position(), (Point{1800, 520}));
    EXPECT_EQ(cook.frame("bowl.s"), 1);
    cook.dropOn("bolw3");
    // At 990 ms after the drop a tap is still ignored and the frame stays at 2; 20 ms later taps
    // count.
    cook.wait(990);
    cook.tap("bolw3");
    EXPECT_EQ(cook.frame("bolw3.s"), 2);

    cook.wait(20);
    for (int tap = 0; tap < 7; ++tap) {
        // Fails if the step ends before the seventh tap.
        ASSERT_FALSE(cook.blocked());
        cook.tap("bolw3");
    }
    EXPECT_NEAR(cook.msUntilAdvance(), 1000, slackMs);
}

TEST(DropAndTap, TakesFiveTapsAndNoneBeforeTheDrop) {
    Cook cook(cone3Course, 8);
    cook.wait(1500);
    // Too early to count. Had it counted, the frame would not be 1 after the refused drop.
    cook.tap("bowl");
    cook.pickUp("item1");
    cook.dropAt(awayFromTheWork);
    EXPECT_EQ(cook.frame("bowl.cake"), 1);
    cook.dropOn("bowl");
    for (int tap = 0; tap < 5; ++tap) {
        // The drop itself gives frame 2 and each tap adds one, so the fifth tap is made on frame
        // 6.
        ASSERT_EQ(cook.frame("bowl.cake"), 2 + tap);
        cook.tap("bowl");
    }
    EXPECT_NEAR(cook.msUntilAdvance(), 1000, slackMs);
}

TEST(ScoopAndPipe, EachVesselRefusesTheWrongScoop) {
    Cook cook(cone2Course, 6);
    cook.pickUp("item1");
    // An empty scoop is refused by the second bowl, and once filled it is refused by the first;
    // both times it stays in hand.
    cook.dropOn("bowl2.bowlhit");
    EXPECT_TRUE(cook.holds("item1"));
    cook.dropOn("bowl1.bowlhit");
    cook.waitToHold("item1");
    cook.dropOn("bowl1.bowlhit");
    EXPECT_TRUE(cook.holds("item1"));
    EXPECT_EQ(cook.frame("item1"), 2);
}

TEST(ScoopAndPipe, AConeTakesThreeTapsAfterTheBagHasLandedAndNoSecondBag) {
    Cook cook(cone2Course, 6);
    fillPipingBag(cook);
    cook.dropOn("box.c5.hit");
    cook.wait(290);
    // 290 ms after the drop the bag has not landed, so this tap is lost and the loop still starts
    // from frame 2.
    cook.tap("box.c5.c.hit");
    for (const int frame : {2, 5, 7}) {
        cook.wait(500);
        ASSERT_EQ(cook.frame("box.c5.c"), frame);
        cook.tap("box.c5.c.hit");
    }
    fillPipingBag(cook);
    cook.dropAt(cook.node("box.c5").toStage({0, -30}));
    EXPECT_TRUE(cook.holds("creamblw"));
    // The third tap took the cone from 7 to 10, and the refused bag leaves it there.
    EXPECT_EQ(cook.frame("box.c5.c"), 10);
}

TEST(ScoopAndPipe, TheHandShowsAnEmptyConeForEveryBag) {
    Cook cook(cone2Course, 6);
    EXPECT_NO_THROW(playScoopAndPipe(cook));
    EXPECT_NO_THROW(cook.waitForGoal());
}

TEST(Chop, TheKnifeComesToThePointerAndFourCutsEndTheStep) {
    Cook cook(cone4Course, 4);
    for (const int stop : {5, 20, 33, 47}) {
        cook.pickUp("biscuits");
        // Drops the sounds made so far, so that the check at the end of the round sees the cut
        // alone.
        cook.takeEffects();
        cook.waitToHold("knif");
        // Lets go without moving, so the knife has to stay in hand by itself until it is dropped.
        cook.release(cook.stage().input().position());
        cook.wait(500);
        ASSERT_EQ(cook.frame("bowl"), stop);
        cook.dropOn("bowl.bowlhit");
        cook.wait(500);
        EXPECT_THAT(cook.takeEffects(), ElementsAre("scratch"));
    }
    cook.waitForGoal();
    EXPECT_EQ(cook.frame("biscuits"), 5);
    EXPECT_EQ(cook.node("knif").position(), (Point{957, 610}));
    EXPECT_NEAR(cook.msUntilAdvance(), 1000, engine::frameMs);
}

TEST(Garnish, TheFirstFreeCupShowsTheFruitThatItWasGiven) {
    Cook cook(cone4Course, 9);
    // Halfway between the two cups both of them can take the drop, which shows the order of
    // choice: cup 3 first, then cup 4 once cup 3 is full.
    const Point between = (cook.centreOf("cup3.hit") + cook.centreOf("cup4.hit")) * 0.5;
    cook.pickUp("item2");
    cook.dropAt(between);
    // The frame is the fruit's number, not the cup's.
    EXPECT_EQ(cook.frame("cup3.c.mc"), 2);
    EXPECT_FALSE(cook.armed("item4"));

    cook.pickUp("item4");
    cook.dropOn("cup3.hit");
    EXPECT_TRUE(cook.holds("item4"));
    cook.dropAt(between);
    EXPECT_EQ(cook.frame("cup4.c.mc"), 4);

    cook.wait(500);
    // With nothing in hand the hint is at a fruit that is left; picking one up sends it to a free
    // cup.
    EXPECT_EQ(cook.node("hand_mc").x(), cook.node("item3").x());
    cook.pickUp("item1");
    EXPECT_EQ(cook.node("hand_mc").x(), cook.node("cup2").x());
}

TEST(PressAndCut, EachSpotIsCutOnceAndTheAdvanceComesTwoSecondsAfterTheSixth) {
    Cook cook(brownieCourse, 3);
    cook.wait(2000);
    // Emptied before the first move, so the check at the end covers the pressing and all six cuts.
    cook.takeEffects();
    cook.pickUp("item1");
    cook.dropAt(awayFromTheWork);
    EXPECT_EQ(cook.frame("box"), 1);
    cook.dropOn("box");
    cook.wait(700);
    cook.tapWhenArmed("box.press_mc");
    cook.pickUp("item2");
    for (int spot = 6; spot >= 1; --spot) {
        cook.waitToHold("item2");
        // Spot 6 is cut in the first round, so in each later one it must refuse the cutter.
        if (spot < 6) cook.dropOn("box.c6");
        ASSERT_TRUE(cook.holds("item2"));
        cook.dropOn(numbered("box.c", spot));
    }
    EXPECT_NEAR(cook.msUntilAdvance(), 2000, slackMs);
    EXPECT_THAT(cook.takeEffects(), IsEmpty());
}

/// Whether `upper` is drawn after `lower`, two children of one parent.
bool drawnAbove(const engine::Node& upper, const engine::Node& lower) {
    const auto& siblings = upper.parent()->children();
    const auto at = [&](const engine::Node& node) {
        // Compares addresses, so it finds this very node and not one that is merely equal.
        // Children are drawn in list order, hence a later place means above.
        return std::ranges::find(siblings, &node, &std::shared_ptr<engine::Node>::get) - siblings.begin();
    };
    return lower.parent() == upper.parent() && at(upper) > at(lower);
}

TEST(PressAndCut, AfterEachCutTheHintHandIsDrawnAboveTheCutterInHand) {
    Cook cook(brownieCourse, 3);
    cook.pickUp("item1");
    cook.dropOn("box");
    cook.tapWhenArmed("box.press_mc");
    cook.pickUp("item2");
    const engine::Node& hand = cook.node("hand_mc");
    const engine::Node& cutter = cook.node("item2");
    // Stops at five, because the sixth cut ends the work and no cutter comes back to the hand.
    for (int spot = 1; spot <= 5; ++spot) {
        cook.dropOn(numbered("box.c", spot));
        cook.waitToHold("item2");
        cook.photograph(numbered("cutter_and_hand", spot));
        ASSERT_TRUE(cook.sees("hand_mc")) << spot;
        EXPECT_TRUE(drawnAbove(hand, cutter)) << "after cut " << spot;
    }
}

}  // namespace
}  // namespace recipes
