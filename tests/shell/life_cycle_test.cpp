/*
 * Sends the game to the background while the finger is down and checks what becomes of the hold or
 * the carried thing. A mixer hold and a knife hold end, a snap-back drag flies home as a miss, and
 * an egg stays in hand. After the return the finger's late release comes first, then a tap on the
 * resume dialog, and only then does a new gesture have to work as usual.
 */
#include <gmock/gmock.h>

#include "play/carrier.h"
#include "recipes/bowl_plays.h"
#include "recipes/overlay.h"
#include "table/chef.h"

namespace {

using engine::Point;
using recipes::Cook;

constexpr Point anywhere{900, 250};

TEST(Background, LiftsTheFingerThatHoldsAMixerAndTheMixWaitsForIt) {
    const struct {
        const recipes::Course& course;
        int step;
    } mixes[] = {{recipes::cone1Course, 2}, {recipes::cone2Course, 2}, {recipes::cone2Course, 4}};
    for (const auto& [course, step] : mixes) {
        SCOPED_TRACE(testing::Message() << course << " step " << step);
        Cook cook(course, step);
        // Plays on until the overlay asks for the mixer to be held, because a press before that
        // would not test the hold.
        recipes::followBowlUntil(cook, [&] { return cook.overlay() == static_cast<int>(recipes::Overlay::HoldMixer); });
        cook.wait(200);
        const int before = cook.frame("bowl");
        cook.press(anywhere);
        cook.wait(500);
        // The bowl's frame measures the mixing: it must advance during the hold, stand still while
        // away and after the return, and move on with a new hold.
        const int mixed = cook.frame("bowl");
        EXPECT_GT(mixed, before);

        cook.visitBackground(5000);
        EXPECT_EQ(cook.step(), step);
        EXPECT_EQ(cook.frame("bowl"), mixed);
        EXPECT_THAT(cook.device().audio().effects(), testing::Not(testing::Contains("Mixer")));
        // The finger's own release, long after, is heard by nobody; the resume dialog takes the next tap.
        cook.release(anywhere);
        cook.tap("resume_ui");
        cook.wait(500);
        EXPECT_EQ(cook.frame("bowl"), mixed);

        cook.press(anywhere);
        cook.wait(500);
        EXPECT_GT(cook.frame("bowl"), mixed) << "a new hold mixes on";
        cook.release(anywhere);
    }
}

TEST(Background, EndsTheHoldOfTheCooksKnifeWithoutACut) {
    const Point table{640, 480};
    table::Chef chef(2);
    chef.tap(chef.hinted());
    chef.waitUntil([&] { return chef.sees("arrow_mc"); }, "the knife");
    // Empties the list of effects, so that the checks below see only sounds made from here on.
    chef.takeEffects();
    chef.press(table);
    // Six frames are half of the 12 that bring a cut at the end of this test. If the hold went on
    // counting during the five seconds away, the cut would be heard.
    chef.waitFrames(6);
    chef.visitBackground(5000);
    chef.release(table);
    chef.tap("resume_ui");
    EXPECT_THAT(chef.takeEffects(), testing::Not(testing::Contains("cut1")));
    chef.tap(table);
    // Two frames are too short for a cut by themselves, so one here would mean that the earlier
    // hold had been carried over.
    chef.waitFrames(2);
    EXPECT_THAT(chef.takeEffects(), testing::Not(testing::Contains("cut1"))) << "a quick tap after the return";
    // Lets the double-tap time pass, so that the next press is not taken together with the tap
    // before it.
    chef.wait(engine::Input::doubleTapMs);
    chef.hold(12);
    EXPECT_THAT(chef.takeEffects(), testing::Contains("cut1")) << "a new hold";
}

/// Picks the thing up and takes it halfway to the bowl, with the button held.
void carryHalfway(Cook& cook, std::string_view thing) {
    cook.pickUp(thing);
    const Point from = cook.stage().input().position();
    const Point halfway = (from + cook.centreOf("bowlhit")) * 0.5;
    for (int frame = 1; frame <= 6; ++frame) {
        // Dividing by 6.0 keeps the fraction; in whole numbers the first five moves would stay at
        // the start. The finger is still down on return, as the callers need.
        cook.move(from + (halfway - from) * (frame / 6.0));
        cook.waitFrames(1);
    }
}

/// Back from the background, where the pointer wanders, the button comes up far from the bowl.
void comeBackAndLetGo(Cook& cook) {
    cook.device().setActive(true);
    cook.move(anywhere);
    cook.release(anywhere);
    cook.tap("resume_ui");
}

TEST(Background, DropsWhatASnapBackDragHeldAsAMiss) {
    Cook cook(recipes::cone2Course, 4);
    recipes::followBowlUntil(cook, [&] { return cook.armed("item1"); });
    const engine::Node& item = cook.node("item1");
    const Point home = item.position();
    carryHalfway(cook, "item1");
    const Point held = item.position();
    // Sets the device inactive by hand instead of using visitBackground, because the flight has to
    // be watched while the game is away.
    cook.device().setActive(false);
    cook.wait(play::Carrier::flightMs / 2);
    // Home lies to the right of the bowl, so halfway through the flight x must be between where
    // the item was held and home.
    EXPECT_GT(item.x(), held.x) << "it flies home from where it was";
    EXPECT_LT(item.x(), home.x);
    cook.wait(play::Carrier::flightMs / 2);
    EXPECT_EQ(item.position(), home);
    comeBackAndLetGo(cook);
    EXPECT_EQ(cook.stage().input().dragged(), nullptr);
    // A drag that had survived would pull the item along to this point.
    cook.move({200, 200});
    EXPECT_EQ(item.position(), home) << "nothing follows the pointer";

    cook.pickUp("item1");
    cook.dropOn("bowlhit");
    EXPECT_NE(item.position(), home) << "offered again, it goes into the bowl";
    EXPECT_EQ(cook.stage().input().dragged(), nullptr);
}

TEST(Background, LeavesAnEggInHand) {
    Cook cook(recipes::cone3Course, 2);
    carryHalfway(cook, "egg2");
    cook.device().setActive(false);
    cook.wait(1000);
    comeBackAndLetGo(cook);
    // Neither the trip nor the release far from the bowl takes the egg out of the hand; only the
    // drop on the bowl below does.
    EXPECT_TRUE(cook.holds("egg"));
    cook.wait(engine::Input::doubleTapMs);
    cook.dropOn("bowlhit");
    EXPECT_FALSE(cook.holds("egg"));
}

}  // namespace
