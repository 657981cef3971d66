/*
 * Checks the machines that fill cakes with cream, and the topping and dispenser steps, where
 * things are carried to cups in the same way. A cake goes from its tray place into a bay, a
 * selector sets the flavour, a press fills it, and it is carried back before Next leads on. The
 * helpers hide how recipes differ in their trays and press buttons. Which cream a cake got is read
 * from the frame of its layer.
 */
#include <gmock/gmock.h>

#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::numbered;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double fillingMs = 700;

void pickUpCake(Cook& cook, const std::string& cake) {
    // A tray place of the cone recipes holds its cake as a child.
    cook.pickUp(cook.find(cake + ".c") ? cake + ".c" : cake);
}

void carry(Cook& cook, const std::string& cake, const std::string& target) {
    pickUpCake(cook, cake);
    cook.dropOn(target);
}

void startPress(Cook& cook, int press) {
    // Some machines have one OK button for all presses, and there `press` plays no part; others
    // have a button for each.
    cook.tap(cook.find("pressok") ? "pressok" : numbered("press", press));
}

// There is no limit on the taps, so `frame` must be one that the selector comes round to.
void turnSelectorTo(Cook& cook, int press, int frame) {
    while (cook.frame(numbered("cr", press)) != frame) cook.tap(numbered("cr", press));
}

/// Takes the cake of a tray place through a press and back to the tray.
void cream(Cook& cook, int place, int press, int selectorFrame) {
    carry(cook, numbered("cup", place), numbered("machine.hit", press));
    turnSelectorTo(cook, press, selectorFrame);
    startPress(cook, press);
    // No wait for the filling is needed: the pick-up inside carry waits until the cake in the bay
    // listens for a press.
    carry(cook, numbered("machine.c", press), "hitt");
}

std::vector<int> layerOfCups(const Cook& cook, const std::string& layer) {
    std::vector<int> frames;
    for (int cup = 1; cup <= 4; ++cup) frames.push_back(cook.frame(numbered("cup", cup) + "." + layer));
    return frames;
}

void waitUntilReady(Cook& cook) {
    // Lets the step's opening pass and throws away its sounds, so that later comparisons hold only
    // what the test caused.
    cook.wait(2100);
    cook.takeEffects();
}

TEST(CreamMachine, TheCreamsMadeReachTheLastStep) {
    Cook cook(cone2Course, 13);
    waitUntilReady(cook);
    // Each cake gets another press and another flavour, so that a mix-up of places shows in the
    // last step. The layer's frame is 4 * (press - 1) + selector + 1: press 2 with selector 3
    // gives 8, and press 4 with selector 4 gives 17.
    cream(cook, 1, 2, 3);
    cream(cook, 2, 1, 1);
    cream(cook, 3, 4, 4);
    // Three filled cakes are not enough for Next to listen.
    EXPECT_FALSE(cook.armed("next_bt"));
    cream(cook, 4, 3, 2);
    cook.tapWhenArmed("next_bt");

    const double pressedAt = cook.now();
    cook.waitForStep(14);
    EXPECT_NEAR(cook.now() - pressedAt, 1300 + 1500, engine::frameMs);
    EXPECT_THAT(layerOfCups(cook, "c1"), ElementsAre(8, 2, 17, 11));
}

/// Fills the four cakes, and carries them back where the hint hand shows. `leadsIn`: the hand shows the way into the
/// machine as well.
void carryAsShown(Cook& cook, bool leadsIn) {
    for (int place = 1; place <= 4; ++place) {
        pickUpCake(cook, numbered("cup", place));
        if (leadsIn) {
            const engine::Point tip = cook.fingertip();
            int bay = 1;
            while (bay <= 4 && !cook.node(numbered("machine.hit", bay)).bounds().contains(tip)) ++bay;
            // A search that finds nothing ends with bay 5. A failed ASSERT leaves only this
            // function, which is why the caller looks for a fatal failure before it goes on.
            ASSERT_LE(bay, 4) << "the hand points at no bay";
            cook.dropAt(tip);
            ASSERT_TRUE(cook.sees(numbered("machine.c", bay))) << "the bay under the hand takes cake " << place;
        } else {
            cook.dropOn(numbered("machine.hit", place));
        }
        // The hint must go once the cake is placed, and come back only when there is something to
        // carry out.
        EXPECT_FALSE(cook.sees("hand_mc"));
    }
    for (int press = 1; press <= 4; ++press) startPress(cook, press);
    cook.wait(fillingMs);

    for (int cake = 1; cake <= 4; ++cake) {
        ASSERT_TRUE(cook.sees("hand_mc")) << "a filled cake waits in the machine";
        cook.press(cook.fingertip());
        ASSERT_TRUE(cook.holds("cream_mc"));
        // Frame 1 is a cake without cream, so this shows that the hand led to a filled one.
        EXPECT_GT(cook.frame("cream_mc.cream"), 1);
        cook.dropAt(cook.fingertip());
        EXPECT_FALSE(cook.holds("cream_mc")) << "the hand points at the tray";
    }
    EXPECT_FALSE(cook.sees("hand_mc"));
}

TEST(CreamMachine, TheHandShowsEachCarryToAFreePlace) {
    const struct {
        const Course& course;
        int number;
        bool leadsIn;
    } cases[] = {
        {cone1Course, 16, true}, {cone2Course, 13, true}, {brownieCourse, 7, false}, {cupcakeCourse, 5, false}};
    for (const auto& [course, number, leadsIn] : cases) {
        SCOPED_TRACE(course);
        Cook cook(course, number);
        waitUntilReady(cook);
        carryAsShown(cook, leadsIn);
        // The tray is not complete after a failure, so waiting for Next would only add a second,
        // misleading error.
        if (HasFatalFailure()) continue;
        cook.tapWhenArmed("next_bt");
        cook.waitForStep(number + 1);
    }
}

TEST(CreamMachine, OkStartsOnlyLitPressesWhoseCreamWouldChange) {
    Cook cook(cone1Course, 16);
    waitUntilReady(cook);
    // Turning a selector over an empty bay must not light its press.
    cook.tap("cr2");
    EXPECT_EQ(cook.frame("li2"), 1);
    carry(cook, "cup1", "hit1");
    carry(cook, "cup2", "hit2");
    cook.takeEffects();
    EXPECT_TRUE(cook.sees("ok_halo"));

    cook.tap("pressok");
    EXPECT_EQ(cook.frame("pressok"), 2);
    cook.wait(fillingMs);
    // One sound for each of the two bays with a cake; the two empty presses stay silent.
    EXPECT_THAT(cook.takeEffects(), ElementsAre("creamsound", "creamsound"));
    EXPECT_EQ(cook.frame("machine.c1.cream"), 2);
    EXPECT_EQ(cook.frame("machine.c2.cream"), 7);
    EXPECT_EQ(cook.frame("li1"), 1);

    // Four turns bring the selector back to the flavour that the cake already has. The press is
    // lit again, at frame 2, but there is nothing to change, so the halo is off and OK does not go
    // down.
    for (int turn = 0; turn < 4; ++turn) cook.tap("cr1");
    EXPECT_FALSE(cook.sees("ok_halo"));
    cook.tap("pressok");
    EXPECT_EQ(cook.frame("pressok"), 1);
    EXPECT_EQ(cook.frame("li1"), 2);

    // OK starts the press with selector 2, and the turn that follows comes while it runs. The
    // cream must end at frame 3, which belongs to selector 2, and not at 4.
    cook.tap("cr1");
    cook.tap("pressok");
    cook.tap("cr1");
    cook.wait(fillingMs);
    EXPECT_EQ(cook.frame("machine.c1.cream"), 3) << "a running press keeps its flavour";
}

TEST(CreamMachine, ACakeStaysInHandUntilAFreePlaceTakesIt) {
    Cook cook(cone1Course, 16);
    waitUntilReady(cook);
    carry(cook, "cup1", "hit1");
    cook.tap("pressok");
    carry(cook, "cup3", "hit1");
    EXPECT_TRUE(cook.holds("cream_mc")) << "the slot is taken while its press runs";
    cook.dropAt({740, 100});
    EXPECT_TRUE(cook.holds("cream_mc"));

    // The tray does not remember where a cake came from. With places 1 and 3 both empty, the cake
    // from place 3 goes to place 1.
    cook.dropOn("hitt");
    EXPECT_TRUE(cook.sees("cup1.c"));
    EXPECT_FALSE(cook.sees("cup3.c"));
}

TEST(CreamMachine, NextRefusesACakeWithoutCream) {
    for (const auto& [course, number] : {std::pair{&cone1Course, 16}, {&brownieCourse, 7}, {&cupcakeCourse, 5}}) {
        SCOPED_TRACE(*course);
        Cook cook(*course, number);
        waitUntilReady(cook);
        for (int place = 1; place <= 3; ++place) cream(cook, place, 1, 1);
        // A free place counts with the cream it had last. So once a filled cake has stood on the bare cake's
        // place and moved on, Next comes in.
        carry(cook, "cup4", "hit4");
        // The bare cake goes back first and takes place 3, the first free one, so the filled cake
        // lands on place 4. Both are then taken out again, and the filled one returns to place 3.
        // Place 4 is now empty but last held cream, so Next listens while the bare cake is still
        // in the machine.
        carry(cook, "cup3", "hit3");
        carry(cook, "machine.c4", "hitt");
        carry(cook, "machine.c3", "hitt");
        carry(cook, "cup3", "hit3");
        carry(cook, "cup4", "hit4");
        carry(cook, "machine.c4", "hitt");
        cook.tapWhenArmed("next_bt");
        // Now the bare cake stands on place 4. Next can still be pressed, but must not lead on,
        // neither here nor in the press before.
        carry(cook, "machine.c3", "hitt");
        cook.tapWhenArmed("next_bt");
        cook.wait(5000);
        ASSERT_EQ(cook.step(), number);

        // Filling the same cake is all that was lacking: the next tap leads on.
        cream(cook, 4, 1, 1);
        cook.tap("next_bt");
        cook.waitForStep(number + 1);
    }
}

TEST(CreamMachine, OnlyTheBrownieMachineSwapsTwoCreamsOfPressThree) {
    // By the usual count press 3 gives frame 10 for selector 1 and 11 for selector 2. The cupcake
    // machine keeps to that, and the brownie machine has the two the other way round.
    for (const auto& [course, number, first, second] :
         {std::tuple{&brownieCourse, 7, 11, 10}, {&cupcakeCourse, 5, 10, 11}}) {
        SCOPED_TRACE(*course);
        Cook cook(*course, number);
        waitUntilReady(cook);
        // A press without a cake must do nothing, not even make its sound.
        cook.tap("press3");
        cook.wait(fillingMs);
        EXPECT_THAT(cook.takeEffects(), IsEmpty());

        cream(cook, 1, 3, 1);
        cream(cook, 2, 3, 2);
        EXPECT_THAT(layerOfCups(cook, "cream"), ElementsAre(first, second, 1, 1));
        EXPECT_THAT(cook.takeEffects(), ElementsAre("creamsound", "creamsound"));
    }
}

TEST(Topping, TheLastToppingOfEachCupReachesTheLastStep) {
    Cook cook(brownieCourse, 8);
    carry(cook, "cone1", "cup4.hh");
    EXPECT_EQ(cook.frame("cup4"), 231);
    EXPECT_FALSE(cook.armed("nxt_btn1"));
    // Cup 1 is given two toppings in a row, so that the last step can show whether the later one
    // replaced the earlier.
    carry(cook, "cone4", "cup1.hh");
    carry(cook, "cone2", "cup1.hh");
    EXPECT_EQ(cook.frame("cup4"), 248);

    cook.pickUp("cone2");
    cook.dropAt({640, 740});
    EXPECT_TRUE(cook.holds("cone2"));
    cook.dropOn("cup3.hh");
    // Next is tapped right after the drop, with no time for cup 3 to finish. Cup 2 never gets a
    // topping, which is why its "c2" stays at frame 1 below.
    cook.tap("nxt_btn1");
    cook.waitForStep(9);
    EXPECT_THAT(layerOfCups(cook, "c2"), ElementsAre(3, 1, 11, 14)) << "cup 3 was still playing at Next";
    EXPECT_THAT(layerOfCups(cook, "c1"), ElementsAre(3, 7, 11, 14));
}

TEST(CreamMachine, ACupOrToolInHandLeavesWithItsStep) {
    const struct {
        const Course& course;
        int number;
        std::string_view taken;
        std::string_view carried;
        std::string_view button;
    } cases[] = {{brownieCourse, 7, "cup1", "cream_mc", "skip"},
                 {cupcakeCourse, 5, "cup2", "cream_mc", "back"},
                 {brownieCourse, 8, "cone1", "cone1", "skip"},
                 {brownieCourse, 8, "cone3", "cone3", "menu"}};
    for (const auto& [course, number, taken, carried, button] : cases) {
        SCOPED_TRACE(testing::Message() << course << ' ' << number << ' ' << button);
        Cook cook(course, number);
        cook.pickUp(taken);
        cook.dropAt({640, 130});
        ASSERT_TRUE(cook.holds(carried)) << "a miss keeps it in hand";
        // The button is tapped while the item is still in hand, so leaving the step has to let go
        // of it.
        cook.tap(cook.button(button));
        // The tap may already have taken the step, and what was in hand, away.
        const engine::Node* image = cook.find(carried);
        const engine::Point left = image ? image->toStage({0, 0}) : engine::Point{};
        cook.move({300, 650});
        cook.wait(100);
        EXPECT_EQ(cook.stage().input().dragged(), nullptr);
        // The old pointer is only compared until the lookup has found the same node again, because
        // the step may have been removed in the meantime.
        if (image && cook.find(carried) == image) {
            EXPECT_EQ(image->toStage({0, 0}), left) << "it no longer follows the pointer";
        }
        if (button == "menu") {
            EXPECT_FALSE(cook.sees(carried));
            // The menu leads to no neighbouring step that could be waited for.
            continue;
        }
        cook.waitForStep(button == "skip" ? number + 1 : number - 1);
        EXPECT_EQ(cook.node("cont_mc").children().size(), 1U) << "the old step is gone, and with it what was in hand";
    }
}

TEST(Dispenser, OnlyAnEmptyCupTakesTheBall) {
    Cook cook(cone4Course, 10);
    cook.waitFor("item1");
    cook.takeEffects();
    carry(cook, "item1", "cup4.hit");
    EXPECT_THAT(cook.takeEffects(), ElementsAre("btpress", "btpress"));

    cook.pickUp("item1");
    // With cup 4 filled, the hint has moved on to cup 3.
    EXPECT_EQ(cook.node("hand_mc").x(), cook.node("cup3").x());
    cook.dropOn("cup4.hit");
    EXPECT_TRUE(cook.holds("item1"));
    // A drop halfway between two empty cups must fill just one of them, here cup 1, while cup 2
    // stays at frame 1.
    cook.dropAt((cook.centreOf("cup1.hit") + cook.centreOf("cup2.hit")) * 0.5);
    cook.wait(500);
    EXPECT_EQ(cook.frame("cup1"), 5);
    EXPECT_EQ(cook.frame("cup2"), 1);
}

}  // namespace
}  // namespace recipes
