/*
 * Takes a tray through the oven in a chain where each stage arms the next action. Taps and drops
 * advance the oven's clip, and its calls "opened", "loaded", "reopened" and "closed" set up what
 * follows. Between loading and reopening, a timer drives the bake. The progress bar is moved on
 * alongside the oven.
 */
#include "recipes/table/baking_step.h"

#include "engine/text_field.h"

namespace recipes::table {
namespace {

// The hand's places on the oven's parts are from their origins.
constexpr engine::Point handleHint = touching({0, 0});
constexpr engine::Point cavityHint{638, 199};
/// The middle of the open door, left of its hinge.
constexpr engine::Point doorHint = touching({-73, -10});
constexpr engine::Point bakedTrayHint = touching({0, -6});
constexpr double tickMs = 100;
constexpr int ticksToBake = 20;
constexpr double restMs = 500;
constexpr double ghostAlpha = 0.5;

}  // namespace

BakingStep::BakingStep(TableHost& host)
    : TableStep(host, "recipes/table/baking#oven_step"),
      oven_(view_.clip("oven_mc")),
      rawTray_(view_.clip("muffin1")),
      coolingPlace_(view_.child("muffin2")) {
    whenReady([this] { offerDoor("handle_mc", handleHint); });
    scope_.onCall(oven_, "opened",
                  [this] { engine_.arm(rawTray_, {.hint = cavityHint, .dropped = [this] { dropRawTray(); }}); });
    scope_.onCall(oven_, "loaded", [this] { offerSwitch(); });
    scope_.onCall(oven_, "reopened", [this] { offerBakedTray(); });
    scope_.onCall(oven_, "closed", [this] { finish(0); });
}

// Serves the first opening, the closing and the reopening alike: the tap plays the oven on from
// where it stands, so the clip's next call decides what happens next.
void BakingStep::offerDoor(std::string_view part, engine::Point hint) {
    engine::Node& door = oven_.child(part);
    hint_.showAt(door, hint);
    scope_.onTap(door, [this] {
        hint_.hide();
        bar_.playOn();
        oven_.playOn();
    });
}

void BakingStep::dropRawTray() {
    // A miss leaves the oven and the carrier as they are.
    if (!hits(rawTray_, oven_)) return;
    carrier_.putAway();
    bar_.play();
    oven_.nextFrame();
    offerDoor("door_mc", doorHint);
}

void BakingStep::offerSwitch() {
    engine::Node& button = oven_.child("on_btn");
    hint_.showAt(button, switchHint);
    scope_.onTap(button, [this] { bake(); });
}

void BakingStep::bake() {
    hint_.hide();
    playSound("ovanrun");
    oven_.child("time_txt").show();
    showHeat(true);
    oven_.clip("tray_mc").play();
    // The task is kept so that count() can end it.
    countdown_ = scope_.every(tickMs, [this] { count(); });
}

void BakingStep::showHeat(bool on) {
    oven_.child("heat").setVisible(on);
    oven_.clip("on_btn").gotoAndStop(on ? 2 : 1);
}

void BakingStep::count() {
    bar_.nextFrame();
    // Counts first and compares afterwards, so the display runs from 1 to 20 and the bake lasts 20
    // times 100 ms, or 2 seconds.
    oven_.field("time_txt").setText(std::to_string(++ovenTimeCnt_));
    if (ovenTimeCnt_ < ticksToBake) return;
    // Without this the timer would keep counting during the rest and push the bar beyond the
    // bake's 20 steps.
    countdown_.cancel();
    services_.sound.stopSound();
    showHeat(false);
    oven_.nextFrame();
    // The final count stays in view for half a second before the door is offered again.
    scope_.after(restMs, [this] {
        oven_.child("time_txt").hide();
        offerDoor("handle_mc", handleHint);
    });
}

void BakingStep::offerBakedTray() {
    engine::Node& bakedTray = oven_.child("tray_mc");
    hint_.showAt(bakedTray, bakedTrayHint);
    scope_.onTap(bakedTray, [this] {
        oven_.child("tray_mc").hide();
        // The place on the table is half transparent while it waits for the tray; dropBakedTray()
        // restores full alpha on a hit.
        coolingPlace_.setAlpha(ghostAlpha);
        hint_.showAt(above(coolingPlace_));
        carryNew("recipes/table/baking#baked_tray", "muffinOut", [this](engine::Node& tray) { dropBakedTray(tray); });
    });
}

void BakingStep::dropBakedTray(engine::Node& tray) {
    if (!tray.overlaps(coolingPlace_)) return;
    carrier_.discard();
    hint_.hide();
    coolingPlace_.setAlpha(1);
    bar_.playOn();
    oven_.playOn();
}

}  // namespace recipes::table
