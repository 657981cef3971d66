/*
 * Plays the cream, topping, dispenser, decorating and train steps from start to end through a
 * Cook, with the same pointer actions as a player. Nothing is kept between calls: a play waits
 * until the step takes input, acts, and photographs under names that begin with the cook's piece.
 * The order inside a play follows the step, since a cup has to be picked or placed before its
 * buttons and panels mean anything.
 */
#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::numbered;

constexpr int cupCount = 4;

void pressAgain(Cook& cook) {
    cook.wait(3000);
    cook.photograph(cook.piece() + "-end");
    cook.tapWhenArmed("again_btn");
}

void tapPanel(Cook& cook, int number, int times) {
    for (int tap = 0; tap < times; ++tap) cook.tapWhenArmed(numbered("panel", number));
}

}  // namespace

void playCreamMachine(Cook& cook) {
    // Two layouts share this play. With a pressok node a cup is grabbed by its child c and one
    // button is tapped four times; without it, press1 to press4 are tapped once each.
    const bool hasOk = cook.find("machine.pressok");
    for (int number = 1; number <= cupCount; ++number) {
        cook.pickUp(numbered("cup", number) + (hasOk ? ".c" : ""));
        cook.dropOn(numbered("machine.hit", number));
        // Cup n is tapped n - 1 times: cup 1 not at all, cup 4 three times.
        for (int turn = 1; turn < number; ++turn) cook.tap(numbered("cr", number));
    }
    cook.wait(1000);
    for (int number = 1; number <= cupCount; ++number) cook.tap(hasOk ? "pressok" : numbered("press", number));
    cook.waitFrames(7);
    cook.photograph(cook.piece() + "-filling");
    // The hint hand shows each carry back.
    for (int number = 1; number <= cupCount; ++number) {
        cook.waitUntil([&] { return cook.sees("hand_mc"); }, "the hint hand");
        cook.press(cook.fingertip());
        // Stops at the carry that went wrong, instead of dropping with nothing in hand.
        if (!cook.holds("cream_mc")) throw std::runtime_error("the hint hand misses the filled cakes");
        if (number == 3) cook.photograph(cook.piece() + "-carrying");
        cook.dropAt(cook.fingertip());
    }
    cook.tapWhenArmed("next_bt");
}

void playTopping(Cook& cook) {
    for (int number = 1; number <= cupCount; ++number) {
        cook.pickUp(numbered("cone", number));
        cook.dropOn(numbered("cup", number) + ".hh");
        cook.waitFrames(11);
        cook.photograph(numbered(cook.piece() + "-tool", number));
    }
    cook.wait(1000);
    cook.tap("nxt_btn1");
}

void playDispenser(Cook& cook) {
    for (int number = 1; number <= cupCount; ++number) {
        cook.waitFor("item1");
        cook.photograph(cook.piece() + "-delivered");
        cook.pickUp("item1");
        cook.dropOn(numbered("cup", number) + ".hit");
    }
}

void playDecorate(Cook& cook) {
    cook.wait(1000);
    cook.photograph(cook.piece() + "-choosing");
    for (int cup = 1; cup <= cupCount; ++cup) {
        cook.tapWhenArmed(numbered("cup", cup));
        // The first missing number ends the loop, so panels must be numbered from 1 without a gap.
        for (int panel = 1; cook.find(numbered("panel", panel)); ++panel) tapPanel(cook, panel, panel == 1 ? 5 : 1);
        cook.wait(1000);
        if (cup == 2) cook.photograph(cook.piece() + "-decorating");
        cook.tap(cup < cupCount ? "next_bt" : "done_bt");
    }
    cook.wait(2000);
    for (int cup = 1; cup <= 3; ++cup) {
        if (cup == 3) cook.photograph(cook.piece() + "-eating");
        // The offset is in the cup's own coordinates, so the bite follows the cup to wherever it
        // stands.
        cook.tap(cook.node(numbered("cup", cup)).toStage({40, -70}));
        cook.waitFrames(4);
    }
    pressAgain(cook);
}

void playTrain(Cook& cook) {
    constexpr int stationCount = 4;
    for (int station = 1; station <= stationCount; ++station) {
        cook.waitUntil([&] { return cook.sees("dis_screen"); }, "the station");
        for (int cup = 1; cup <= 3; ++cup) {
            cook.tapWhenArmed(numbered("train.cup", cup));
            if (cup == 3) cook.photograph(numbered(cook.piece() + "-station", station));
            // Each station has one panel, which bears the station's number.
            tapPanel(cook, station, 1);
            cook.wait(500);
        }
        cook.tapWhenArmed(station < stationCount ? "next_bt" : "done_bt");
    }
    cook.wait(3000);
    pressAgain(cook);
}

}  // namespace recipes
