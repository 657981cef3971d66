/*
 * Checks the single steps at their limits: how long a hold, how fast a flick, how far a tilt and
 * how strong a breath must be, what a missed drop does, and where the hint hand points. Most tests
 * open a fresh `Chef` at the step in question, bring it to the state they need and then read
 * frames, positions or sounds. Frames serve as the state of a thing: 1 is usually untouched, and a
 * higher one tells how far it has got or which kind was put on it. Setups are without ads, so skip
 * and back act at once.
 */
#include <gmock/gmock.h>

#include <functional>

#include "table/chef.h"

namespace table {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> coneFrames(const Chef& chef, const std::string& stand) {
    std::vector<int> frames;
    // The result is in the order of the cones, so index 0 is cone 1; frame 1 stands for one that
    // nothing has been put on.
    for (int cone = 1; cone <= 6; ++cone) frames.push_back(chef.frame(engine::numbered(stand + ".cone", cone)));
    return frames;
}

TEST(TableShop, TakesOneProductForEachEntryOfTheOpenPage) {
    Chef chef;
    chef.waitFor("zs11");
    chef.tap("zs11");
    // The order of the picks matters: 10 is refused after 9 has been taken, and 2, which comes
    // after the last accepted pick, makes no sound at all.
    const std::pair<int, std::vector<std::string>> picks[] = {{22, {"noobj"}}, {41, {"noobj"}}, {9, {"yesobj"}},
                                                              {10, {"noobj"}}, {1, {"yesobj"}}, {2, {}}};
    for (const auto& [product, sounds] : picks) {
        // Drops the sounds made so far, so that the list compared below belongs to this one
        // purchase.
        chef.takeEffects();
        chef.buy(product);
        EXPECT_EQ(chef.takeEffects(), sounds) << product;
    }
}

TEST(TableShop, APictureFliesInPlaceOfACupboardsProduct) {
    Chef chef;
    chef.waitFor("zs1");
    chef.tap("zs1");
    chef.buy(5);
    EXPECT_FALSE(chef.sees("it5"));
    EXPECT_TRUE(chef.sees("thing2"));
    // No time has passed since the tap, so this is where the flight begins. After 1050 ms the
    // picture is hidden and back at its panel, ready for another product.
    EXPECT_LT(distance(chef.node("thing2").position(), {-115, -178}), 0.01);
    chef.wait(1050);
    EXPECT_FALSE(chef.sees("thing2"));
    EXPECT_EQ(chef.node("thing2").position(), chef.node("panel2").position());
}

TEST(HoldToCut, ThreeFramesShowTheHintAndFourCut) {
    Chef chef(2);
    chef.tap("knife_mc");
    chef.wait(200);
    // The pair of holds marks the limit: three frames leave the butter at frame 1 and bring up the
    // hint, four move it on to frame 2.
    chef.hold(3);
    EXPECT_TRUE(chef.sees("tryMc"));
    EXPECT_EQ(chef.frame("cheese_mc"), 1);
    chef.wait(400);
    chef.photograph("try_hint");
    chef.wait(700);
    chef.hold(4);
    EXPECT_FALSE(chef.sees("tryMc"));
    EXPECT_EQ(chef.frame("cheese_mc"), 2);
}

TEST(HoldToCut, APressWhileTheChocolateSlidesInCountsOn) {
    Chef chef(6);
    chef.hold(1);
    chef.wait(1000);
    chef.takeEffects();
    // No frame passes between this press and its release, so on its own it could not fill a hold.
    // The sound shows that the count begun by the first press, during the slide, was kept.
    chef.hold(0);
    EXPECT_THAT(chef.takeEffects(), ElementsAre("powder"));
}

TEST(Eggs, CrackOnlyWithinTheBandOfSpeeds) {
    const std::pair<Point, bool> flicks[] = {
        {{80, 0}, false}, {{150, 0}, false}, {{0, -80}, false}, {{81, 0}, true}, {{0, -149}, true}};
    for (const auto& [speed, cracks] : flicks) {
        Chef chef(3);
        chef.tap("egg1");
        chef.flick(speed);
        EXPECT_EQ(chef.frame("mixer_mc") > 1, cracks) << speed.x << ", " << speed.y;
        EXPECT_EQ(chef.sees("eggDrag_mc"), !cracks);
    }
}

TEST(Pouring, StartsOnlyWithinTheBandAndIsUndoneBelowIt) {
    Chef chef(4);
    // The second pour, because undoing it rewinds the mixer to the end of the first.
    chef.tilt(0.6);
    chef.carryAsHinted();
    chef.hinted();
    // Levelled before the next ingredient is picked up, so that its pour does not start by itself.
    chef.tilt(0);
    chef.carryAsHinted();
    // The two edges of the band, neither of which starts the pour: the mixer stays at 30, where
    // the first pour ended.
    for (const double x : {0.5, 0.7}) {
        chef.tilt(x);
        chef.wait(1500);
        EXPECT_EQ(chef.frame("mixer_mc"), 30) << x;
    }
    const int bar = chef.frame("loader_mc");
    chef.tilt(0.6);
    chef.wait(1500);
    chef.tilt(0.5);
    EXPECT_GT(chef.frame("mixer_mc"), 30);

    // Below the band the pour runs backwards. Mixer and bar return to their values from before it,
    // while the sugar stays in place over the mixer.
    chef.tilt(0.4);
    chef.wait(3000);
    EXPECT_EQ(chef.frame("mixer_mc"), 30);
    EXPECT_EQ(chef.frame("loader_mc"), bar);
    EXPECT_TRUE(chef.sees("dis_screen"));
    EXPECT_TRUE(chef.sees("sugar_mc"));
    EXPECT_EQ(chef.node("sugar_mc").position(), chef.node("mixer_mc").position() + Point(150, -30));

    // Tilting again is enough to restart the pour, without picking the sugar up anew; it ends at
    // frame 89.
    chef.tilt(0.6);
    chef.hinted();
    EXPECT_EQ(chef.frame("mixer_mc"), 89);
}

TEST(Mixer, RunsOnlyWhileAFingerIsDownAndShowsAllItsFrames) {
    Chef chef(4);
    chef.tilt(0.6);
    for (int ingredient = 0; ingredient < 5; ++ingredient) chef.carryAsHinted();
    chef.tap(chef.hinted());
    chef.hold(10);
    // With the finger up the mixer must stand still, so a second of waiting leaves it at 196.
    chef.wait(1000);
    EXPECT_EQ(chef.frame("mixer_mc"), 196);
    // From 196 there are 72 frames to 268, and the hold gives 75. The step has still not changed
    // then, so the last frame gets shown.
    chef.hold(75);
    EXPECT_EQ(chef.step(), 4);
    EXPECT_EQ(chef.frame("mixer_mc"), 268);
    chef.waitForStep(5);
}

TEST(Misses, AnIngredientGoesHomeAndACupStaysInHand) {
    Chef chef(4);
    const Point home = chef.node("egg_mc").position();
    chef.drag(chef.pointOn("egg_mc"), {1000, 200});
    // The way home takes between 650 and 710 ms: the egg is still off its place at the first check
    // and exactly on it at the second.
    chef.wait(650);
    EXPECT_NE(chef.node("egg_mc").position(), home);
    chef.wait(60);
    EXPECT_EQ(chef.node("egg_mc").position(), home);
    // The hint has to return with the egg, 120 units above it, and the egg must be usable again,
    // which the carry below shows.
    EXPECT_EQ(chef.node("hand_mc").position(), home - Point(0, 120));
    chef.carryAsHinted();
    EXPECT_TRUE(chef.sees("dis_screen"));

    while (chef.step() < 7) chef.tap("skip_btn");
    chef.wait(50);
    chef.drag(chef.pointOn("cups_mc"), {1000, 200});
    chef.wait(1000);
    // Moves without pressing: the cup follows only because the missed drop left it in hand.
    chef.move({900, 150});
    EXPECT_EQ(chef.node("cupFitDrag").position(), Point(900, 150));
}

/// Whether a press at the hint hand's fingertip reaches `target`, from the top of the hand's bob to its bottom.
bool touches(const Chef& chef, std::string_view target) {
    // 40 is the height that `fingertip()` uses; 29 and 45 are the ends of the bob around it.
    for (const double tip : {29, 40, 45}) {
        const Point place = chef.node("hand_mc").toStage({-6, tip});
        if (!chef.node(target).contains(chef.stage().input().pick(place))) return false;
    }
    return true;
}

// Picks up the named egg instead of the hinted one, so that either can be cracked first.
void crackEgg(Chef& chef, std::string_view egg) {
    chef.tap(egg);
    chef.wait(500);
    chef.flick({100, 0});
}

TEST(Hints, TheFingertipRestsOnWhatAPressThereReaches) {
    struct Case {
        int step;
        std::function<void(Chef&)> playTo;
        const char* target;
    };
    // The eggs come in both orders, since the hand must point at whichever is left. The oven cases
    // follow one another: handle, then door, then switch, each reached by playing the hints before
    // it.
    const Case cases[] = {
        {3, [](Chef&) {}, "egg1"},
        {3, [](Chef& chef) { crackEgg(chef, "egg1"); }, "egg2"},
        {3, [](Chef& chef) { crackEgg(chef, "egg2"); }, "egg1"},
        {4,
         [](Chef& chef) {
             chef.tilt(0.6);
             for (int ingredient = 0; ingredient < 5; ++ingredient) chef.carryAsHinted();
         },
         "mixer_mc.button_mc"},
        {5, [](Chef&) {}, "stove_mc.button_mc"},
        {9, [](Chef&) {}, "oven_mc.handle_mc"},
        {9,
         [](Chef& chef) {
             chef.tap(chef.hinted());
             chef.carryAsHinted();
         },
         "oven_mc.door_mc"},
        {9,
         [](Chef& chef) {
             chef.tap(chef.hinted());
             chef.carryAsHinted();
             chef.tap(chef.hinted());
         },
         "oven_mc.on_btn"},
    };
    for (const auto& [step, playTo, target] : cases) {
        Chef chef(step);
        playTo(chef);
        chef.wait(500);
        chef.hinted();
        chef.photograph(std::string("hint_") + target);
        EXPECT_TRUE(touches(chef, target)) << step << " " << target;
        // The hand must not stick out above the top of the stage either.
        EXPECT_GE(chef.node("hand_mc").bounds().y, 0) << target;
    }
}

TEST(Places, TheHandShowsOneThatCanStillTakeTheDrop) {
    struct Case {
        int step;
        /// Takes the item into the hand, loaded where it must be.
        std::function<void(Chef&)> take;
        const char* carried;
        /// Named by this and their number, and shown full by a child `layer` where there is one.
        const char* places;
        const char* layer;
        int first;
    };
    const auto scoop = [](Chef& chef) {
        // The spatula stays in hand after a cup has been filled, so just the first scoop needs a
        // press.
        if (!chef.stage().input().dragged()) chef.press(chef.hinted());
        chef.dropAsHinted();
    };
    const auto pickUp = [](const char* item) { return [item](Chef& chef) { chef.press(chef.pointOn(item)); }; };
    const Case cases[] = {{8, scoop, "spatula1", "tray_mc.cup", ".cup_mc", 1},
                          {8, scoop, "spatula1", "tray_mc.cup", ".cup_mc", 5},
                          {11, pickUp("coneDrag1"), "coneDrag1", "tray12_mc.cone", "", 5},
                          {12, pickUp("syrup1"), "syrup1", "tray13_mc.cone", ".cone_mc", 5}};
    for (const auto& [step, take, carried, places, layer, first] : cases) {
        Chef chef(step);
        const auto filled = [&] {
            int count = 0;
            // Adds one for each place that is no longer at frame 1, either on the place itself or
            // on its `layer` child.
            for (int place = 1; place <= 6; ++place) count += chef.frame(engine::numbered(places, place) + layer) != 1;
            return count;
        };
        take(chef);
        // Fills a chosen place, not the hinted one. A hand that went on pointing there would lead
        // the next drop to a full place, and the count would stay at 1.
        chef.put(carried, engine::numbered(places, first) + ".hit_mc");
        ASSERT_EQ(filled(), 1) << places << first;
        // The spatula is loaded again; the others are still in hand for their second use.
        if (step == 8) take(chef);
        chef.waitUntil([&] { return chef.sees(carried); }, carried);
        chef.hinted();
        chef.photograph(engine::numbered(std::string("free_place_after_") + places, first));
        chef.dropAsHinted();
        EXPECT_EQ(filled(), 2) << places << first;
    }
}

TEST(Places, TheHandShowsACakeThatIsLeft) {
    Chef chef(10);
    chef.wait(1500);
    chef.blow(80);
    chef.hinted();
    chef.blow(0);
    for (int cake = 1; cake <= 2; ++cake) {
        chef.photograph(engine::numbered("cake_left_", cake));
        chef.press(chef.hinted());
        // The press must have put a cake in hand. For the second cake, this fails if the hand
        // still points at the one already taken.
        ASSERT_TRUE(chef.sees("cupFill_mc") && chef.stage().input().dragged() == chef.find("cupFill_mc")) << cake;
        chef.put("cupFill_mc", engine::numbered("stand7_mc.cone", cake));
    }
}

TEST(Places, OneInTheBackRowTakesWhatIsAimedALittleBesideIt) {
    struct Case {
        int step;
        const char* item;
        Point aim;
        const char* place;
    };
    const Case cases[] = {{7, "cups_mc", {400, 483}, "muffin_mc.cup5"},
                          {11, "coneDrag1", {414, 320}, "tray12_mc.cone5"},
                          {12, "syrup1", {394, 290}, "tray13_mc.cone5.cone_mc"}};
    for (const auto& [step, item, aim, place] : cases) {
        // Each aim is missed by 30 to the left and to the right, and by 20 downwards: the cup is
        // dropped at (370, 503) and at (430, 503). Frame 2 means that the intended place took it.
        for (const Point slip : {Point{-30, 20}, Point{30, 20}}) {
            Chef chef(step);
            chef.drag(chef.pointOn(item), aim + slip);
            EXPECT_EQ(chef.frame(place), 2) << place;
        }
    }
}

TEST(Oven, BakesOnceAndKeepsItsDoorShutMeanwhile) {
    Chef chef(9);
    // Handle, carrying in, door and switch: the baking starts with the last tap.
    chef.tap(chef.hinted());
    chef.carryAsHinted();
    chef.tap(chef.hinted());
    chef.tap(chef.hinted());
    chef.wait(1050);
    chef.takeEffects();
    // Neither tap may do anything now. The clock goes on from 10 to 20, the oven stays at frame
    // 26, and no sound is made.
    chef.tap("on_btn");
    chef.tap("handle_mc");
    EXPECT_EQ(chef.text("time_txt"), "10");
    chef.wait(3000);
    EXPECT_EQ(chef.text("time_txt"), "20");
    EXPECT_EQ(chef.frame("oven_mc"), 26);
    EXPECT_THAT(chef.takeEffects(), IsEmpty());
}

TEST(Cooling, TakesALevelOf41) {
    Chef chef(10);
    const auto smoke = [&] { return chef.node("smokeCont_mc").children().size(); };
    // One below the limit: four seconds of it neither move the bar nor thin out the smoke.
    chef.blow(40);
    chef.wait(4000);
    EXPECT_EQ(chef.frame("loader_mc1"), 1);
    EXPECT_GT(smoke(), 10u);

    chef.blow(41);
    // Two frames at 41 are enough to set the first stage going, which then runs to frame 20 with
    // no more blowing. A second breath is needed to finish.
    chef.waitFrames(2);
    chef.blow(0);
    chef.wait(4000);
    EXPECT_EQ(chef.frame("loader_mc1"), 20);
    EXPECT_LE(smoke(), 1u);

    chef.blow(41);
    chef.wait(2000);
    EXPECT_EQ(smoke(), 0u);
    EXPECT_FALSE(chef.sees("dis_screen"));
    EXPECT_FALSE(chef.device().capturing());
}

TEST(Syrups, FindTheConesAsTheyWereMadeUnlessReachedByBackOrSkip) {
    Chef chef(11);
    chef.wait(400);
    chef.press(chef.pointOn("coneDrag2"));
    for (const auto cone : {".cone1", ".cone2"}) chef.put("coneDrag2", std::string("tray12_mc") + cone + ".hit_mc");
    // Kind 2 shows as frame 3 on this stand, as frame 1 is the bare cone.
    ASSERT_THAT(coneFrames(chef, "tray12_mc"), ElementsAre(3, 3, 1, 1, 1, 1));
    chef.wait(1000);
    chef.tap("skip_btn");
    // Two cones had been dressed, but a skip does not hand them on, so the next step starts with
    // its plain set.
    EXPECT_THAT(coneFrames(chef, "tray13_mc"), ElementsAre(1, 1, 1, 1, 1, 1));

    chef.tap("back_btn");
    chef.playStep();
    chef.waitForStep(12);
    // Here the frame is the number of the kind itself. `dress` uses the kinds in the order 2, 1, 3
    // on two cones each, which gives these pairs.
    EXPECT_THAT(coneFrames(chef, "tray13_mc"), ElementsAre(2, 2, 1, 1, 3, 3));
    chef.tap("skip_btn");
    chef.tap("back_btn");
    EXPECT_THAT(coneFrames(chef, "tray13_mc"), ElementsAre(1, 1, 1, 1, 1, 1));
}

TEST(Dressing, TheHandPointsAtAnItemWhicheverWasUsedFirst) {
    for (const auto& [step, first, stand, hintX] :
         {std::tuple{11, "coneDrag1", "tray12_mc", 982}, {12, "syrup2", "tray13_mc", 944}}) {
        Chef chef(step);
        chef.press(chef.pointOn(first));
        // Two uses finish a kind, so the hand has to go on to another item and not back to this
        // one.
        for (const auto cone : {".cone1", ".cone2"}) chef.put(first, std::string(stand) + cone + ".hit_mc");
        chef.hinted();
        chef.wait(400);
        // Only x is compared, as the bob of the hand changes y.
        EXPECT_EQ(chef.hinted().x, hintX);
        chef.press(chef.hinted());
        EXPECT_NE(chef.stage().input().dragged(), nullptr) << first;
    }
}

TEST(Feast, ALaterChoiceReplacesTheEarlierAndThreeBitesEatAll) {
    Chef chef(13);
    chef.wait(2100);
    chef.tap("clip3");
    // Tapped with no time in between, so the second category has to win over the first while that
    // is still on its way.
    chef.tap("clip1");
    chef.wait(1500);
    chef.drag("change_mc.mc1", "tray6_mc.cone2");
    chef.drag("change_mc.mc3", "tray6_mc.cone2");
    // Choice 3 shows as frame 4 and has replaced choice 1. The layer `mc1` is still bare, so
    // nothing of the category tapped first was used.
    EXPECT_EQ(chef.frame("tray6_mc.icecone.cone2.mc3"), 4);
    EXPECT_EQ(chef.frame("tray6_mc.icecone.cone2.mc1"), 1);

    chef.tap("done_btn");
    chef.wait(1100);
    // Bites count above y 640: the tap at 640 is ignored and the one at 639 counts. These three
    // taps are two bites, and the one after them is the third.
    for (const double y : {300, 640, 639}) chef.tap({600, y});
    EXPECT_TRUE(chef.sees("tray6_mc.icecone"));
    chef.tap({600, 300});
    EXPECT_FALSE(chef.sees("tray6_mc.icecone"));
}

TEST(Feast, AChoiceMissedOntoNothingLeavesDoneAndTheKindsLive) {
    for (const char* button : {"done_btn", "clip2"}) {
        SCOPED_TRACE(button);
        Chef chef(13);
        chef.wait(2100);
        chef.tap("clip1");
        chef.wait(1500);
        // Dropped where there is no cone, so the choice is still in hand when the button is
        // tapped.
        chef.drag("change_mc.mc1", "title_mc");
        ASSERT_TRUE(chef.sees("fruit_mc")) << "a choice that touches no cone stays on the finger";

        chef.tap(button);
        chef.wait(1300);
        EXPECT_EQ(chef.find("fruit_mc"), nullptr);
        // Compares the text; two `const char*` would be compared by address.
        if (button == std::string_view("done_btn")) {
            EXPECT_TRUE(chef.sees("tray6_mc.icecone"));
        } else {
            EXPECT_EQ(chef.frame("change_mc"), 2);
            // The new category must be usable too: its third choice reaches the cone as frame 4 of
            // the layer `mc2`.
            chef.drag("change_mc.mc3", "tray6_mc.cone1");
            EXPECT_EQ(chef.frame("tray6_mc.cone1.mc2"), 4);
        }
    }
}

}  // namespace
}  // namespace table
