/*
 * Fills the tray one cup at a time: a tap on the stack creates a cup to carry, a drop on an empty
 * hole fills that hole, and the stack is offered again until the count reaches `portions`.
 */
#include "recipes/table/cups_step.h"

namespace recipes::table {
namespace {

/// Inside the rim of the top cup, which the holder's spring keeps at one height.
constexpr engine::Point stackHint = touching({0, -135});
constexpr double cupsEndDelayMs = 1000;

}  // namespace

CupsStep::CupsStep(TableHost& host) : TableStep(host, "recipes/table/baking#cups_step"), stack_(view_.clip("cups_mc")) {
    whenReady([this] { offerStack(); });
}

void CupsStep::offerStack() {
    hint_.showAt(stack_, stackHint);
    scope_.onTap(stack_, [this] { takeCup(); });
}

void CupsStep::takeCup() {
    // The count goes up only on a drop, so at portions - 1 this is the last cup.
    muffinCupCnt_ == portions - 1 ? stack_.hide() : stack_.nextFrame();
    hint_.hide();
    carryNew("recipes/table/baking#paper_cup", "cupFitDrag", [this](engine::Node& cup) { drop(cup); });
}

void CupsStep::drop(engine::Node& cup) {
    const engine::Node& tray = view_.child("muffin_mc");
    const int hole = firstFreePlace(cup, tray, "cup", isEmpty);
    // After a miss nothing has changed yet.
    if (hole == 0) return;
    carrier_.discard();
    tray.clip(engine::numbered("cup", hole)).gotoAndStop(occupied);
    bar_.play();
    ++muffinCupCnt_ == portions ? finish(cupsEndDelayMs) : offerStack();
}

}  // namespace recipes::table
