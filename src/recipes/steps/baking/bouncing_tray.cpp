/*
 * Moves a tray about on each frame while the player carries cups from a stack into its holes.
 * `offerStack`, `takeCup` and `dropCup` form a loop that runs once per cup, and the sixth landing
 * ends the step. A hole's clip frame records whether it is taken.
 */
#include "recipes/steps/baking/bouncing_tray.h"

namespace recipes {
namespace {

constexpr int holes = 6;
constexpr engine::Point firstVelocity{-4, -7};
constexpr engine::Rect walls{243, 124, 572, 452};
constexpr double trayStartMs = 10;
constexpr double bouncingTrayReadyMs = 100;
constexpr double bouncingTrayLandingMs = 300;
constexpr double bouncingTrayEndMs = 1000;
constexpr double bouncingTrayHintHeight = 200;

/// One frame along one axis. At a wall the tray steps back by one unit and turns round.
double bounce(double place, double& velocity, double low, double high) {
    // With `low` 243, a place of 245 and a velocity of -4 give 241, so the velocity becomes 4 and
    // the result is 242. That is still outside, but the next frame reaches 246.
    place += velocity;
    if (place > low && place < high) return place;
    velocity = -velocity;
    return place <= low ? place + 1 : place - 1;
}

}  // namespace

BouncingTray::BouncingTray(StepHost& host, const Data& data)
    : Step(host, data.clip),
      data_(data),
      tray_(view_.child("muffin_mc")),
      stack_(view_.clip("cups_mc")),
      cup_(view_.child("cup")),
      velocity_(firstVelocity) {
    if (data_.hidesButtons) host_.hideButtons();
    // The start waits on `scope_`, but the movement runs on `scenery_`, so the tray goes on
    // bouncing after `finish` has closed `scope_`.
    scope_.after(trayStartMs, [this] { scenery_.eachFrame([this] { moveTray(); }); });
    scope_.after(bouncingTrayReadyMs, [this] { offerStack(); });
}

void BouncingTray::moveTray() {
    tray_.setX(bounce(tray_.x(), velocity_.x, walls.x, walls.right()));
    tray_.setY(bounce(tray_.y(), velocity_.y, walls.y, walls.bottom()));
}

void BouncingTray::takeCup() {
    stack_.nextFrame();
    hint_.hide();
    carrier_.carry(
        cup_, [this] { dropCup(); }, play::Carrier::Over::Anywhere);
}

void BouncingTray::dropCup() {
    const int number = play::firstFreeTarget(cup_, tray_, "cup", holes, [this](int n) { return hole(n).frame() == 1; });
    // Away from a free hole the drop has no effect: the carrier is not told to put the cup away
    // and nothing is counted.
    if (number == 0) return;
    carrier_.putAway();
    hole(number).nextFrame();
    ++placed_;
    scope_.after(bouncingTrayLandingMs, [this] { placed_ == holes ? finish(bouncingTrayEndMs) : offerStack(); });
}

void BouncingTray::offerStack() {
    arm(stack_, bouncingTrayHintHeight, data_.glow, [this] { takeCup(); });
}

engine::Clip& BouncingTray::hole(int number) const {
    return tray_.clip(engine::numbered("cup", number));
}

}  // namespace recipes
