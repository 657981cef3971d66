/*
 * Checks how bowl steps answer tilts, shakes, pinches, holds and drops, by playing the recipes and
 * reading frames, overlays and sound effects. The helpers let followBowlUntil play up to the
 * moment of interest; from there the test acts by hand, so that right and wrong gestures can be
 * timed exactly. Taking the effects also empties their list, so a test takes them once beforehand
 * to see only the sounds of what follows.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "recipes/bowl_plays.h"

namespace recipes {
namespace {

using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int tiltPicture = 1;
constexpr int shakePicture = 2;
constexpr int pinchPicture = 11;
constexpr int mashPicture = 22;
constexpr Point bareWall{1000, 200};

// The condition is checked before the first action, so a prop that is armed already is left
// untouched.
void playUntilArmed(Cook& cook, std::string_view prop) {
    followBowlUntil(cook, [&] { return cook.armed(prop); });
}

void playUntilPicture(Cook& cook, int frame) {
    followBowlUntil(cook, [&] { return cook.overlay() == frame; });
}

void dropInBowl(Cook& cook, std::string_view item) {
    playUntilArmed(cook, item);
    cook.pickUp(item);
    cook.dropOn("bowlhit");
}

/// Presses afresh, and counts the frames until the overlay goes.
int heldFrames(Cook& cook) {
    // A mix takes no notice of a press that comes right after its overlay, hence the wait. The
    // limit of 200 frames lets a mix that never ends fail the caller's comparison instead of
    // hanging the test.
    cook.wait(100);
    cook.press(bareWall);
    int frames = 0;
    for (; cook.overlay() != 0 && frames < 200; ++frames) cook.waitFrames(1);
    cook.release(bareWall);
    return frames;
}

TEST(Bowl, OnlyATiltHeldInsideTheWindowPours) {
    Cook cook(cone1Course, 2);
    dropInBowl(cook, "item1");
    EXPECT_EQ(cook.node("item1").position(), cook.node("bowl").position() + (Point{150, -100}));
    // Values on both sides of 0.5 are tried, each for longer than the second that is enough for a
    // pour at 0.5.
    for (const double x : {0.3, 0.7, 1.0, -0.5}) {
        cook.tilt(x);
        cook.wait(1500);
        EXPECT_EQ(cook.node("item1").rotation(), 0) << x;
        EXPECT_EQ(cook.overlay(), tiltPicture) << x;
    }

    // Inside the window the overlay goes at once, but 900 ms is too short to pour. Leaving for 0.2
    // brings the overlay back, with the item upright and the bowl still at frame 1.
    cook.tilt(0.5);
    cook.wait(900);
    EXPECT_EQ(cook.overlay(), 0);
    cook.tilt(0.2);
    cook.wait(1500);
    EXPECT_EQ(cook.node("item1").rotation(), 0);
    EXPECT_EQ(cook.overlay(), tiltPicture);
    EXPECT_EQ(cook.frame("bowl"), 1);

    cook.takeEffects();
    cook.tilt(0.5);
    cook.wait(1000);
    cook.tilt(0);
    cook.wait(1000);
    EXPECT_EQ(cook.frame("bowl"), 20);
    EXPECT_EQ(cook.frame("item1"), 2);
    EXPECT_THAT(cook.takeEffects(), ElementsAre("powder2"));
}

TEST(Bowl, AMissedItemFliesHomeAndIsOfferedAgain) {
    Cook cook(cone2Course, 3);
    playUntilArmed(cook, "item3");
    const Point home = cook.node("item3").position();
    cook.pickUp("item3");
    EXPECT_EQ(cook.frame("item3"), 2);
    EXPECT_FALSE(cook.sees("shadow3"));
    cook.dropAt(bareWall);
    // The flight home takes a full second: at 950 ms the item does not listen yet, at 1000 ms it
    // does.
    cook.wait(950);
    EXPECT_FALSE(cook.armed("item3"));
    cook.wait(50);
    EXPECT_TRUE(cook.armed("item3"));
    EXPECT_EQ(cook.node("item3").position(), home);
    EXPECT_EQ(cook.frame("item3"), 1);
    EXPECT_TRUE(cook.sees("shadow3"));
}

TEST(Bowl, TheHoverGlowLingersUntilThePressOnlyInTheFourthConeRecipe) {
    // The pointer moves onto the item and off again without a press. The glow should then be gone
    // in the first recipe and remain in the fourth, until the pick-up clears it in both.
    for (const auto& [course, lingers] : {std::pair{&cone1Course, false}, {&cone4Course, true}}) {
        Cook cook(*course, 2);
        playUntilArmed(cook, "item1");
        cook.move(cook.pointOn("item1"));
        EXPECT_TRUE(cook.node("item1").glowing());
        cook.move(bareWall);
        EXPECT_EQ(cook.node("item1").glowing(), lingers);
        cook.pickUp("item1");
        EXPECT_FALSE(cook.node("item1").glowing());
    }
}

TEST(Bowl, WithoutAnAccelerometerSkipLeadsOn) {
    Cook cook(cone1Course, 3, {.device = {.accelerometer = false}});
    dropInBowl(cook, "item1");
    // The tilt that would pour elsewhere is held for three seconds and changes nothing, so the
    // skip button, which goToStep presses, is the way on.
    cook.tilt(0.5);
    cook.wait(3000);
    EXPECT_EQ(cook.overlay(), tiltPicture);
    cook.goToStep(4);
    EXPECT_EQ(cook.overlay(), 0);
}

TEST(Bowl, AnEggStaysInHandAndCracksAfterTwoKnocksAndOneTap) {
    Cook cook(cone3Course, 2);
    cook.pickUp("egg2");
    cook.dropAt(bareWall);
    // What is pressed is "egg2", but what follows the pointer is "egg", and a release over the
    // wall does not end that.
    EXPECT_TRUE(cook.holds("egg"));
    cook.dropOn("bowlhit");
    // Each knock on the bowl's edge plays it to a stop, first frame 2 and then 7, where a shake is
    // asked for before the next knock can count.
    for (const int stop : {2, 7}) {
        cook.wait(500);
        cook.tap("htt");
        cook.wait(500);
        EXPECT_EQ(cook.frame("bowl"), stop);
        EXPECT_EQ(cook.overlay(), shakePicture);
        cook.shake();
    }
    cook.tapWhenArmed("htt");
    cook.wait(1000);
    cook.tap("htt");
    cook.wait(500);
    EXPECT_EQ(cook.frame("bowl"), 23);
    EXPECT_FALSE(cook.sees("egg2"));
    EXPECT_TRUE(cook.node("egg1").bounds().contains(cook.fingertip())) << "the hand points at an egg, not at the gap";

    playUntilArmed(cook, "item2");
    // Exactly one of the two other eggs may still be shown. With "egg2" used above, that makes two
    // eggs in the dough, and the one left over must not listen any more.
    EXPECT_NE(cook.sees("egg1"), cook.sees("egg3")) << "this dough takes two eggs";
    EXPECT_FALSE(cook.armed("egg1") || cook.armed("egg3"));
}

TEST(Bowl, ShakersTakeTheirNumberOfShakesAndNoneWhileTheBowlPlays) {
    const struct {
        const Course& course;
        std::vector<std::pair<std::string_view, int>> shakers;
    } steps[] = {{cone1Course, {{"item6", 1}}},
                 {cone2Course, {{"item2", 3}, {"item5", 4}, {"item6", 3}, {"item7", 3}, {"item8", 3}}},
                 {cone3Course, {{"item6", 3}, {"item7", 3}}},
                 {brownieCourse, {{"item3", 4}}},
                 {cupcakeCourse, {{"item5", 5}}}};
    // The shakers of a course are listed in the order of the step, since dropInBowl plays whatever
    // lies between one and the next.
    for (const auto& [course, shakers] : steps) {
        Cook cook(course, 2);
        for (const auto& [item, expected] : shakers) {
            dropInBowl(cook, item);
            int shakes = 0;
            // Each turn shakes twice but counts once: the second shake comes one frame later,
            // while the bowl still plays, and must be lost. If it counted, an item that needs 4
            // shakes would be done after 2 turns. The limit of 10 ends the loop when the overlay
            // stays.
            for (; cook.overlay() == shakePicture && shakes < 10; ++shakes) {
                cook.shake();
                cook.waitFrames(1);
                cook.shake();
                cook.waitFrames(30);
            }
            EXPECT_EQ(shakes, expected) << course << ' ' << item;
        }
    }
}

TEST(Bowl, TheHalvesOfAShakeMayComeApart) {
    Cook cook(cone2Course, 2);
    playUntilArmed(cook, "item2");
    // The first half of the shake is there before the item is dropped, and the other half follows
    // 500 ms after the drop. The bowl waits at frame 20 between them and moves on to 22 with the
    // second.
    cook.tilt(-0.5, 0.5, 0.5);
    dropInBowl(cook, "item2");
    cook.wait(500);
    EXPECT_EQ(cook.frame("bowl"), 20);
    cook.tilt(0.5, 0.5, 0.5);
    cook.wait(500);
    EXPECT_EQ(cook.frame("bowl"), 22);
}

TEST(Bowl, APinchCountsOnlyAtItsStopAndTheSpoonIsSilent) {
    Cook cook(cone1Course, 4);
    dropInBowl(cook, "item1");
    // Two pinches come at the wrong time, one before the pour and one while the bowl passes frame
    // 2. Neither may be saved up: the bowl still stops at 4 and asks for a pinch.
    cook.pinch();
    cook.tilt(0.5);
    cook.waitUntil([&] { return cook.frame("bowl") == 2; }, "the pour");
    cook.pinch();
    cook.wait(1000);
    EXPECT_EQ(cook.frame("bowl"), 4);
    EXPECT_EQ(cook.overlay(), pinchPicture);
    cook.pinch();
    cook.wait(1000);
    cook.pinch();
    EXPECT_EQ(cook.frame("bowl"), 15);

    dropInBowl(cook, "item2");
    cook.takeEffects();
    EXPECT_EQ(heldFrames(cook), 13);
    cook.wait(900);
    EXPECT_EQ(cook.frame("bowl"), 41);
    EXPECT_THAT(cook.takeEffects(), IsEmpty());
}

TEST(Bowl, MixingMovesOnlyWhileHeldAndEndsTheStep) {
    Cook cook(cone2Course, 4);
    playUntilPicture(cook, 3);
    cook.takeEffects();
    // This press follows the overlay with no wait between, so holding it for 500 ms leaves the
    // bowl at frame 20.
    cook.press(bareWall);
    cook.wait(500);
    cook.release(bareWall);
    EXPECT_EQ(cook.frame("bowl"), 20) << "the press came too early";

    // Ten frames of holding take the bowl from 20 to 30, and the 500 ms after the release add
    // nothing. The remaining 31 frames are then held in one go.
    cook.press(bareWall);
    cook.waitFrames(10);
    cook.release(bareWall);
    cook.wait(500);
    EXPECT_EQ(cook.frame("bowl"), 30);
    EXPECT_EQ(heldFrames(cook), 31);
    EXPECT_THAT(cook.takeEffects(), ElementsAre("Mixer", "Mixer"));
    EXPECT_FALSE(cook.canTouch("skipice"));
    // The step must change between 2400 and 2550 ms after the mix is done, not as soon as the
    // overlay goes.
    cook.wait(2400);
    EXPECT_NE(cook.step(), 5);
    cook.wait(150);
    EXPECT_EQ(cook.step(), 5);
}

TEST(Bowl, MashingTakes68MovesOverTheFood) {
    Cook cook(cone4Course, 2);
    playUntilPicture(cook, mashPicture);
    const auto rub = [&](Point around, int moves) {
        for (int move = 0; move < moves; ++move) {
            cook.waitFrames(1);
            cook.move(around + Point{move % 2 * 30.0, 0});
        }
    };
    // Rubbing beside the food must not count, or the 67 moves below would already finish the mash.
    // The release must not put the masher down either.
    rub(bareWall, 10);
    cook.release(bareWall);
    EXPECT_TRUE(cook.holds("item3"));
    EXPECT_FALSE(cook.sees("loader_mc"));

    const Point food = cook.centreOf("mm") - Point{0, 80};
    rub(food, 67);
    EXPECT_TRUE(cook.sees("loader_mc"));
    // The 68th move goes to the same point as the 67th, since both have an offset of 0, so it is
    // moves that count and not the distance covered.
    rub(food, 1);
    EXPECT_FALSE(cook.holds("item3") || cook.sees("loader_mc"));
}

TEST(Bowl, TheLongBatterKeepsItsOrder) {
    Cook cook(cone4Course, 3);
    playUntilArmed(cook, "item2");
    cook.pickUp("item2");
    cook.dropOn("bowlhit");
    EXPECT_TRUE(cook.holds("item2")) << "the spoon is still empty";

    playUntilArmed(cook, "htt");
    cook.tap("htt");
    playUntilArmed(cook, "item3");
    cook.tap("htt");
    cook.wait(500);
    EXPECT_EQ(cook.frame("bowl"), 40);

    dropInBowl(cook, "item5");
    EXPECT_EQ(heldFrames(cook), 6);
    dropInBowl(cook, "item8");
    EXPECT_EQ(cook.frame("item5"), 2) << "only the can takes the refill";
    dropInBowl(cook, "item5");
    EXPECT_EQ(heldFrames(cook), 32);
    dropInBowl(cook, "item7");
    EXPECT_EQ(heldFrames(cook), 49);
}

TEST(Bowl, TheStandMixerIsSwitchedOnAndOffBetweenIngredients) {
    Cook cook(brownieCourse, 2);
    cook.pickUp("egg2");
    cook.dropAt(bareWall);
    // Unlike the egg of the third cone recipe, which stays in hand after a miss, this one is back
    // and listening within a second.
    cook.wait(1000);
    EXPECT_TRUE(cook.sees("eggv") && cook.armed("egg2"));

    playUntilArmed(cook, "on_mc");
    EXPECT_FALSE(cook.sees("eggv"));
    cook.tap("on_mc");
    EXPECT_FALSE(cook.armed("on_mc"));
    EXPECT_EQ(heldFrames(cook), 10);
    cook.wait(2000);
    // The mixer still runs after the hold, and the next ingredient is not offered however long one
    // waits. It takes a second tap on the switch, and then 500 ms.
    EXPECT_FALSE(cook.armed("item2"));
    cook.tap("on_mc");
    cook.wait(490);
    EXPECT_FALSE(cook.armed("item2"));
    cook.wait(10);
    EXPECT_TRUE(cook.armed("item2"));

    playUntilArmed(cook, "item6");
    cook.pickUp("item6");
    EXPECT_FALSE(cook.holds("item6")) << "the first press opens it";
    EXPECT_EQ(cook.frame("item6"), 2);
    cook.release(bareWall);
    cook.pickUp("item6");
    EXPECT_TRUE(cook.holds("item6"));
}

TEST(Bowl, MenuInTheMiddleOfAMixLeavesNoMixerBehind) {
    for (const Course* course : {&brownieCourse, &cupcakeCourse}) {
        SCOPED_TRACE(*course);
        Cook cook(*course, 2);
        playUntilPicture(cook, 9);
        // The wait makes the press count, so that the menu is opened with a mix really under way.
        cook.wait(200);
        cook.press(bareWall);
        cook.waitFrames(4);
        cook.release(bareWall);
        ASSERT_EQ(cook.frame("bowl"), 34) << "halfway through the first mix";
        cook.takeEffects();
        cook.pressButton("menu");
        cook.wait(500);
        // A press handler left over from the mix would answer this tap with another "Mixer".
        cook.tap(bareWall);
        cook.wait(500);
        EXPECT_THAT(cook.takeEffects(), Not(Contains("Mixer")));
        EXPECT_FALSE(cook.stage().root().handCursor());
    }
}

TEST(Bowl, NoSensorListenerOutlivesItsStep) {
    const struct {
        const Course& course;
        std::string_view item;
        std::string_view button;
    } cases[] = {{brownieCourse, "item1", "skip"},
                 {brownieCourse, "item3", "back"},
                 {cupcakeCourse, "item1", "menu"},
                 {cupcakeCourse, "item5", "skip"}};
    for (const auto& [course, item, button] : cases) {
        SCOPED_TRACE(testing::Message() << course << ' ' << item << ' ' << button);
        Cook cook(course, 2);
        dropInBowl(cook, item);
        ASSERT_TRUE(cook.device().accelerated.any()) << "parked, the item waits for the sensor";
        cook.pressButton(button);
        // The listener must be gone with the press of the button itself, before the step has
        // changed.
        EXPECT_FALSE(cook.device().accelerated.any());
        // Both gestures are made, so a leftover listener for either kind would show, whichever one
        // the item was waiting for.
        cook.shake();
        cook.tilt(0.5);
        cook.wait(3000);
        EXPECT_EQ(cook.overlay(), 0);
        EXPECT_FALSE(cook.device().accelerated.any()) << "nor on the step that follows";
    }
}

}  // namespace
}  // namespace recipes
