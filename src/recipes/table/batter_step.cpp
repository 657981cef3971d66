/*
 * Alternates one tool between scooping from a bowl and filling a cup until all portions are used.
 * The spatula's frame holds the state: clean leads a drop to scoop(), laden to fillCup(). The
 * bowl's "scooped" and the tray's "filled" calls bring the hidden spatula back for the other half
 * of the cycle.
 */
#include "recipes/table/batter_step.h"

namespace recipes::table {
namespace {

constexpr int clean = 1;
constexpr int laden = 2;

bool waitsForBatter(engine::Clip& cup) {
    return isEmpty(cup.clip("cup_mc"));
}

}  // namespace

BatterStep::BatterStep(TableHost& host)
    : TableStep(host, "recipes/table/baking#batter_step"),
      bowl_(view_.clip("bowl_mc")),
      spatula_(view_.clip("spatula1")),
      tray_(view_.child("tray_mc")) {
    scope_.onCall(bowl_, "scooped", [this] {
        ++scoops_;
        spatula_.gotoAndStop(laden);
        spatula_.show();
        hint_.showAt(freePlaceHint(tray_, "cup", waitsForBatter));
    });
    scope_.onCall(tray_, "filled", [this] { cupFilled(); });
    whenReady([this] {
        engine_.arm(spatula_, {.hint = above(bowl_),
                               .dropped = [this] { spatula_.frame() == clean ? scoop() : fillCup(); },
                               .keepsFrame = true});
    });
}

void BatterStep::scoop() {
    // The bowl must be on its first frame, so a drop while a scoop is playing does not start a
    // second one.
    if (bowl_.frame() != 1 || !hits(spatula_, bowl_)) return;
    spatula_.hide();
    hint_.hide();
    bar_.playOn();
    bowl_.play();
    bowl_.clip("level").nextFrame();
}

void BatterStep::fillCup() {
    const int cup = firstFreePlace(spatula_.child("hit_mc"), tray_, "cup", waitsForBatter);
    // Zero means that no free cup was hit, and the spatula stays laden.
    if (cup == 0) return;
    playSound("Put");
    hint_.hide();
    spatula_.hide();
    spatula_.gotoAndStop(clean);
    // scoops_ went up when this portion was scooped, so the two are equal while the last portion
    // is being put down.
    if (scoops_ == portions) carrier_.letGo();
    tray_.child(engine::numbered("cup", cup)).clip("cup_mc").playOn();
    bar_.playOn();
}

void BatterStep::cupFilled() {
    spatula_.show();
    if (scoops_ < portions) return hint_.showAt(above(bowl_));
    carrier_.sendHome([this] { finish(0); }, TableEngine::returnMs);
}

}  // namespace recipes::table
