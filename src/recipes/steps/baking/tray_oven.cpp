/*
 * Takes a tray through the oven in stages, each started by a call from the oven clip: close the
 * door, bake, reopen, carry the tray out. `hasSwitch` puts a switch tap before and after the
 * baking and one more closing of the door at the end. Without it, dropping the baked tray finishes
 * the step directly.
 */
#include "recipes/steps/baking/tray_oven.h"

#include "engine/text_field.h"

namespace recipes {
namespace {

constexpr engine::Point matHint{1086, 441};
constexpr engine::Point lastCloseHint{-150, -150};
constexpr double endAfterClosingMs = 1000;
constexpr double endAfterTrayOutMs = 500;

}  // namespace

TrayOven::TrayOven(StepHost& host, const Data& data) : OvenStep(host, data.clip, data.entrance), data_(data) {
    scope_.onCall(oven_, "closed", [this] { data_.hasSwitch ? offerSwitch() : bake(); });
    scope_.onCall(oven_, "baked", [this] { onBaked(); });
    scope_.onCall(oven_, "reopened", [this] { offerBakedTray(); });
    scope_.onCall(oven_, "finished", [this] { finish(endAfterClosingMs, data_.openMs); });
}

void TrayOven::onItemDropped() {
    item_.hide();
    oven_.nextFrame();
    hint_.showAt(oven_, data_.hints.closeOnTray);
    playOnAtTap("hit");
}

void TrayOven::offerSwitch() {
    hint_.showAt(oven_, data_.hints.switchOn);
    onTap("hit1", [this] {
        flipSwitch(true);
        bake();
        oven_.playOn();
    });
}

void TrayOven::bake() {
    engine::TextField& clock = view_.field("time_txt");
    // One field serves as both display and digits, so hiding the display hides the number.
    countDown(clock, clock,
              [this] { hint_.showAt(oven_, data_.hasSwitch ? data_.hints.switchOff : data_.hints.reopen); });
}

/// The clip gets here before the countdown ends; until then the step blocker covers what is armed.
void TrayOven::onBaked() {
    // Without a switch the door can be reopened straight away; with one, the door tap is armed
    // after the switch has been turned off.
    if (!data_.hasSwitch) return playOnAtTap("hit");
    onTap("hit121", [this] {
        flipSwitch(false);
        hint_.showAt(oven_, data_.hints.reopen);
        playOnAtTap("hit");
    });
}

void TrayOven::flipSwitch(bool on) {
    playSound("buttonSnd");
    oven_.clip("button1").gotoAndStop(on ? 2 : 1);
    if (!on) oven_.child("heat").hide();
}

void TrayOven::offerBakedTray() {
    engine::Node& tray = oven_.child("item2");
    hint_.showAt(oven_, insideHint);
    carrier_.offer(tray, play::Glow::None, [this, &tray] {
        // A scale of 1 becomes 1.2 with the default growth.
        tray.setScale(tray.scaleX() + data_.growth);
        carrier_.pickUp(tray, [this, &tray] { dropBakedTray(tray); });
        hint_.showAt(matHint);
    });
}

void TrayOven::dropBakedTray(engine::Node& tray) {
    // Unlike a miss with the raw item in `OvenStep`, this one does not send the tray home.
    if (!tray.overlaps(oven_.child("place"))) return;
    handOver();
    view_.child("item3").show();
    oven_.nextFrame();
    if (!data_.hasSwitch) return finish(endAfterTrayOutMs);
    hint_.showAt(oven_, lastCloseHint);
    // This last closing leads to "finished", and the constructor's handler for that call ends the
    // step.
    playOnAtTap("hit1");
}

}  // namespace recipes
