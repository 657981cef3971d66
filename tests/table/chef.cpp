/*
 * Drives the cook recipe from the menus to its end screen. The constructor opens the recipe and
 * skips ahead; `playStep` then picks a routine by the step that `step()` reads off the shown
 * piece. The routines mostly ask `hinted()` where the hand points and press, tap or drop there, so
 * waiting for the hand is also waiting for the action before to finish. They leave the change to
 * the next step to be awaited by the caller.
 */
#include "table/chef.h"

#include <algorithm>
#include <array>

namespace table {
namespace {

using engine::numbered;
using engine::Point;

// Ordered by step: index i holds the number in the name of the piece for step i + 1. Step 4 is
// "Table.Table2", as index 3 holds 2.
constexpr std::array classNumbers{1, 7, 14, 2, 10, 11, 8, 3, 4, 5, 12, 13, 6};

}  // namespace

support::Setup withoutAds() {
    support::Setup setup;
    setup.settings.ads = promo::AdOffer::Off;
    return setup;
}

Chef::Chef(int step, support::Setup setup) : Player(std::move(setup)) {
    toMode("cooking_btn");
    pickRecipe();
    // The parameter hides the method, hence `this->`. With ads a skip takes about three seconds to
    // act, so a change is awaited before the next tap.
    while (this->step() < step) {
        const int before = this->step();
        tap("skip_btn");
        waitUntil([&] { return this->step() != before; }, "the next step");
    }
    wait(120);
}

void Chef::pickRecipe() {
    waitFor("cookbt");
    tap("cookbt");
}

int Chef::step() const {
    const auto found = std::ranges::find(classNumbers, piece(), [](int n) { return numbered("Table.Table", n); });
    return found == classNumbers.end() ? 0 : static_cast<int>(found - classNumbers.begin()) + 1;
}

void Chef::waitForStep(int number) {
    waitUntil([&] { return step() == number; }, numbered("step ", number), 10000);
}

void Chef::playStep() {
    // Step 13 is left to the default, where 0 also ends up, so a step must be on the screen before
    // the call.
    switch (step()) {
        case 1: return shop();
        case 2: return cutButter();
        case 3: return crackEggs();
        case 4: return mix();
        case 5: return fry();
        case 6: return chop();
        case 7: return placeCups();
        case 8: return fillCups();
        case 9: return bake();
        case 10: return coolAndFill();
        case 11: return dress("coneDrag");
        case 12: return dress("syrup");
        default: return feast();
    }
}

void Chef::waitToSee(std::string_view path) {
    waitUntil([&] { return sees(path); }, path);
}

Point Chef::hinted() {
    waitToSee("hand_mc");
    return fingertip();
}

void Chef::carryAsHinted() {
    press(hinted());
    wait(100);
    dropAsHinted();
}

void Chef::dropAsHinted() {
    // Asked anew, because the hand points at the target once the thing has been picked up.
    const Point place = hinted();
    move(place);
    wait(100);
    release(place);
}

void Chef::hold(int frames) {
    press({640, 480});
    waitFrames(frames);
    release({640, 480});
}

void Chef::flick(Point speed) {
    const Point end = centreOf("mixer_mc.bowlhit");
    // The distance is covered in one frame, so its length is the speed: {100, 0} starts 100 units
    // to the left of the bowl.
    move(end - speed);
    // At rest first, so that the way there is no flick.
    waitFrames(3);
    move(end);
    waitFrames(1);
    move(end);
    waitFrames(2);
}

void Chef::buy(int product) {
    waitFor(numbered("it", product));
    tap(numbered("it", product));
}

void Chef::put(std::string_view carried, std::string_view target) {
    waitToSee(carried);
    move(centreOf(target));
    wait(100);
    tap(centreOf(target));
}

void Chef::pourHinted() {
    carryAsHinted();
    wait(300);
    // 0.6 lies inside the band that pours. The hand comes back when the pour is over, and the
    // device is levelled after that.
    tilt(0.6);
    waitToSee("hand_mc");
    tilt(0);
}

void Chef::shop() {
    for (const auto door : {"zs11", "zs1"}) {
        waitFor(door);
        tap(door);
    }
    for (const int product : {2, 4, 8, 9, 21, 22, 29, 30, 40}) buy(product);
}

void Chef::cutButter() {
    tap(hinted());
    waitToSee("arrow_mc");
    for (int cut = 0; cut < 4; ++cut) hold(12);
}

void Chef::crackEggs() {
    for (int egg = 0; egg < 2; ++egg) {
        tap(hinted());
        wait(500);
        // 100 a frame is inside the band that cracks an egg, from 81 to 149.
        flick({100, 0});
    }
}

void Chef::mix() {
    for (int ingredient = 0; ingredient < 5; ++ingredient) pourHinted();
    press(hinted());
    waitUntil([&] { return !sees("mi_mc"); }, "the end of the mixing");
    release({640, 480});
}

void Chef::fry() {
    tap(hinted());
    pourHinted();
    for (int waffle = 0; waffle < 3; ++waffle) {
        carryAsHinted();
        tap(hinted());
        carryAsHinted();
        tap(hinted());
        wait(400);
        tap(hinted());
    }
}

void Chef::chop() {
    for (int bar = 0; bar < 5; ++bar) {
        waitToSee("arrow_mc");
        hold(12);
    }
}

void Chef::placeCups() {
    for (int cup = 6; cup >= 1; --cup) drag(hinted(), centreOf(numbered("muffin_mc.cup", cup) + ".hit_mc"));
}

void Chef::fillCups() {
    press(hinted());
    for (int cup = 1; cup <= 6; ++cup) {
        // The first drop loads the spatula and the second empties it into a cup. It stays in hand
        // throughout, so one press before the loop is enough.
        dropAsHinted();
        waitToSee("spatula1");
        dropAsHinted();
    }
}

void Chef::bake() {
    tap(hinted());
    carryAsHinted();
    for (int doorSwitchAndHandle = 0; doorSwitchAndHandle < 3; ++doorSwitchAndHandle) tap(hinted());
    carryAsHinted();
}

void Chef::coolAndFill() {
    wait(1500);
    blow(80);
    waitToSee("hand_mc");
    blow(0);
    for (int cone = 1; cone <= 6; ++cone) {
        press(hinted());
        put("cupFill_mc", numbered("stand7_mc.cone", cone));
    }
}

void Chef::dress(std::string_view item) {
    // Not in the order that the hand shows them, so that the kinds and the cones do not match by chance.
    for (const int kind : {2, 1, 3}) {
        waitToSee("hand_mc");
        wait(400);
        press(pointOn(numbered(item, kind)));
        // Three kinds used twice each cover the six cones. The item stays in hand after the first
        // use, but has to be seen again before the next drop.
        for (int use = 0; use < 2; ++use) {
            waitToSee(numbered(item, kind));
            dropAsHinted();
        }
    }
}

void Chef::feast() {
    wait(2100);
    for (int category = 1; category <= 3; ++category) {
        tap(numbered("clip", category));
        wait(1300);
        for (int cone = 1; cone <= 3; ++cone) drag(numbered("change_mc.mc", cone), numbered("tray6_mc.cone", cone));
    }
    tap("done_btn");
    wait(1100);
    for (const double x : {450, 670, 890}) {
        tap({x, 260});
        wait(500);
    }
    waitFor("again_btn");
    wait(1000);
}

}  // namespace table
