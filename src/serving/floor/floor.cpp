/*
 * Sends each released ice cream to whichever target takes it, and starts, pauses and ends the
 * stations together. All stations are built on the scope here. The hand calls `place` at a
 * release, and its answer decides whether the ice cream leaves the hand.
 */
#include "serving/floor/floor.h"

namespace serving {
namespace {

constexpr int lidOpenFrame = 2;
constexpr double lidOpenMs = 500;
constexpr int firstFeeFrame = 3;

}  // namespace

Floor::Floor(Shop& shop, engine::Scope& parent)
    : shop_(shop),
      scope_(parent),
      hand_(shop, scope_, [this](const Held& held) { return place(held); }),
      softServe_(shop, scope_, hand_),
      sauceMachine_(shop, scope_, hand_, softServe_),
      tray_(shop, scope_, hand_),
      counter_(shop, scope_) {}

void Floor::open() {
    softServe_.open();
    sauceMachine_.open();
    counter_.open();
}

void Floor::close() {
    setFrozen(true);
    scope_.close();
}

void Floor::setFrozen(bool frozen) {
    scope_.setPaused(frozen);
    for (const auto* moving : {"cont_mc", "machin", "chase_machin", "trash_mc"}) {
        shop_.view.child(moving).setFrozen(frozen);
    }
}

/// The first target that will have the ice cream takes it.
bool Floor::place(const Held& held) {
    if (held.node.overlaps(shop_.view.child("trash_mc"))) {
        throwAway();
        return true;
    }
    // Returns ahead of `unlock`: an ice cream put back here leaves the busy state as it is.
    if (softServe_.accept(held)) return true;
    if (counter_.accept(held)) {
        // Once served, its sauce must not count towards the charge for a later throw-away.
        sauceMachine_.forgetSauce();
        softServe_.dimLamp();
    } else if (!sauceMachine_.accept(held) && !tray_.accept(held)) {
        return false;
    }
    softServe_.unlock();
    return true;
}

void Floor::throwAway() {
    engine::Clip& trash = shop_.view.clip("trash_mc");
    shop_.playSound("objectPut");
    // The charge needs the last sauce, so it comes before `forgetSauce`. A fee of 0 shows nothing.
    if (const int fee = shop_.till.chargeForWaste(sauceMachine_.lastSauce()); fee > 0) {
        trash.clip(fee == 1 ? "mit" : "mit2").gotoAndPlay(firstFeeFrame);
        shop_.showCoins();
    }
    sauceMachine_.forgetSauce();
    softServe_.dimLamp();
    trash.gotoAndStop(lidOpenFrame);
    scope_.after(lidOpenMs, [&trash] { trash.gotoAndStop(1); });
}

}  // namespace serving
