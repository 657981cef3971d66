/*
 * Plays the carrier's gestures by joining tweens of its position with cues from its clip. A method
 * sets the clip or the drive going, and `done` follows the cue or the arrival that ends it. The
 * calls are meant to come as fetch, haveLined, setDown and goHome, since the clip moves on from
 * the frame where the last gesture left it, and goHome rewinds it to frame 1.
 */
#include "factory/carrier.h"

namespace factory {
namespace {

using engine::Ease;

constexpr double homeX = 210;
constexpr double liningX = 588;
constexpr double liftX = 945;
constexpr double pauseOnArrivalMs = 100;
constexpr double wheelDegreesPerUnit = 3;

constexpr double nextCupStoredY = 99;
constexpr double nextCupReadyY = 163.65;
constexpr double nextCupDropMs = 800;

}  // namespace

Carrier::Carrier(engine::Scope& owner, engine::Node& floor, double moveMs)
    : scope_(owner), floor_(floor), view_(floor.clip("movmac")), nextCup_(floor.clip("cups2")), moveMs_(moveMs) {
    scope_.onCall(view_, "stepped", [this] { view_.nextFrame(); });
    // Heard at the floor, which covers the clips inside it; the handler gets the clip that raised
    // the cue and rewinds that one.
    scope_.onCall(floor_, "lined", [](engine::Clip& machine) {
        machine.clip("wcream2").gotoAndStop(1);
        machine.gotoAndStop(1);
    });
}

// Both listeners are in place before `nextFrame` starts the gesture. They replace those of the
// previous fetch, and with them its cup type and `done`.
void Carrier::fetch(int cupType, engine::Action done) {
    scope_.onCall(view_, "taken", [this, cupType] {
        view_.clip("cup").gotoAndStop(cupType);
        nextCup_.hide();
    });
    scope_.onCall(view_, "gripped", [this, done = std::move(done)] {
        dropNextCup();
        driveTo(liningX, Ease::BackOut, [this, done] { scope_.after(pauseOnArrivalMs, done); });
    });
    view_.nextFrame();
}

void Carrier::haveLined(engine::Action done) {
    engine::Clip& machine = floor_.clip("wcream.wcream1");
    machine.clip("wcream2").gotoAndStop(2);
    machine.gotoAndPlay(2);
    scope_.onCall(view_, "filled", std::move(done));
    view_.playOn();
}

void Carrier::setDown(engine::Action done) {
    // Set before the drive, though the clip moves on only after the arrival and a pause of 100 ms.
    scope_.onCall(view_, "released", std::move(done));
    driveTo(liftX, Ease::QuadOut, [this] { scope_.after(pauseOnArrivalMs, [this] { view_.nextFrame(); }); });
}

void Carrier::goHome(engine::Action done) {
    driveTo(homeX, Ease::BackOut, [this, done = std::move(done)] {
        view_.gotoAndStop(1);
        // Called without a check, so `done` must not be empty.
        done();
    });
}

void Carrier::onTouch(engine::Action action) {
    scope_.onPress(view_.child("hit"), std::move(action));
}

void Carrier::dropNextCup() {
    // Back to the upper position while still hidden by the `taken` cue, so the jump isn't seen.
    nextCup_.setY(nextCupStoredY);
    nextCup_.show();
    scope_.tween(nextCup_, {.y = nextCupReadyY, .ms = nextCupDropMs});
}

void Carrier::driveTo(double x, Ease ease, engine::Action done) {
    for (const auto* wheel : {"m.wheel1", "m.wheel2"}) {
        // The angle is counted from home, not from the last stop: 588 gives (588 - 210) * 3 = 1134
        // degrees, and home gives 0. Sharing the body's duration and ease keeps the wheels in step
        // with it.
        scope_.tween(view_.child(wheel), {.rotation = (x - homeX) * wheelDegreesPerUnit, .ms = moveMs_, .ease = ease});
    }
    scope_.tween(view_, {.x = x, .ms = moveMs_, .ease = ease}, std::move(done));
}

}  // namespace factory
