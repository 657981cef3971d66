/*
 * Plays the steps done by hand, such as rubbing, dropping, piping, chopping and cutting, from
 * start to end through a Cook. The hint hand leads most of them: carryAsShown and tapUnderHand go
 * where it points, so such a play also shows that the hints lead to the goal. Where a tool comes
 * back after use, the play waits to hold it before the next move.
 */
#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::numbered;

/// About as fast as a child taps.
constexpr double tapMs = 250;

/// Taps where the hint hand points, for as long as it does.
void tapUnderHand(Cook& cook) {
    cook.waitUntil([&] { return cook.sees("dis_screen"); }, "the tapping picture");
    // Stops after ten taps, so a hand that never goes away cannot hang the test.
    for (int taps = 0; taps < 10 && cook.sees("hand_mc"); ++taps) {
        cook.wait(tapMs);
        cook.tap(cook.fingertip());
    }
}

/// Both ends of the move are where the hint hand points.
void carryAsShown(Cook& cook, std::string_view item) {
    cook.pickUp(item);
    cook.wait(tapMs);
    cook.dropAt(cook.fingertip());
}

}  // namespace

void playRub(Cook& cook) {
    cook.pickUp("item2");
    const engine::Point start = cook.fingertip();
    for (int frame = 0; frame < 100 && cook.sees("item2"); ++frame) {
        // The offset runs 120, 90, 60, 30, 0, 30, 60, 90 and starts over: 30 a frame, above the 20
        // that a stroke has to exceed to count.
        cook.move(start + engine::Point{0, 30.0 * std::abs(frame % 8 - 4)});
        cook.waitFrames(1);
    }
    cook.release(start);
}

void playRepeatDrop(Cook& cook) {
    cook.pickUp("item1");
    for (int drop = 0; drop < 6; ++drop) {
        cook.waitToHold("item1");
        cook.dropAt(cook.fingertip());
    }
}

void playDropAndTap(Cook& cook) {
    carryAsShown(cook, "item1");
    tapUnderHand(cook);
}

void playTransfer(Cook& cook) {
    for (const int piece : {3, 6, 1, 5, 2, 4}) carryAsShown(cook, numbered("bowl1.item", piece));
    carryAsShown(cook, "bowl");
    tapUnderHand(cook);
}

// Ends with creamblw in hand, which the caller has to drop.
void fillPipingBag(Cook& cook) {
    cook.pickUp("item1");
    for (int trip = 0; trip < 4; ++trip) {
        cook.waitToHold("item1");
        cook.dropAt(cook.fingertip());
    }
    cook.pickUp("bowl2");
}

void playScoopAndPipe(Cook& cook) {
    for (int number = 1; number <= 6; ++number) {
        fillPipingBag(cook);
        // The slot is the one that took the bag; the loop's number merely counts bags.
        const std::string slot = numbered("box.c", dropInBoxAtHand(cook, "creamblw"));
        for (int tap = 0; tap < 3; ++tap) {
            cook.wait(tapMs);
            cook.tapWhenArmed(slot + ".c.hit");
        }
    }
}

void playChop(Cook& cook) {
    for (int biscuit = 0; biscuit < 4; ++biscuit) {
        cook.tapWhenArmed("biscuits");
        cook.waitToHold("knif");
        cook.wait(tapMs);
        cook.dropOn("bowl.bowlhit");
    }
}

void playGarnish(Cook& cook) {
    for (int fruit = 4; fruit >= 1; --fruit) {
        cook.pickUp(numbered("item", fruit));
        cook.wait(tapMs);
        cook.dropOn(numbered("cup", fruit) + ".hit");
    }
}

void playPressAndCut(Cook& cook) {
    carryAsShown(cook, "item1");
    cook.wait(1000);
    cook.tap(cook.fingertip());
    cook.pickUp("item2");
    for (int spot = 1; spot <= 6; ++spot) {
        cook.waitToHold("item2");
        cook.dropOn(numbered("box.c", spot));
    }
}

}  // namespace recipes
