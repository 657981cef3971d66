/*
 * Runs the part that ovens have in common: the oven appears, its door can be tapped, the item
 * zooms in and is carried to it, and `onItemDropped` passes control to the derived step. The door
 * and the item become ready independently, so both the "opened" call and `showItem` can lead to
 * `offerItem`. The countdown serves derived steps once baking starts.
 */
#include "recipes/steps/baking/oven_step.h"

#include "engine/text_field.h"

namespace recipes {
namespace {

constexpr engine::Transition flyIn{
    .effect = engine::Effect::Fly, .ms = 2000, .ease = engine::Ease::ElasticInOut, .from = engine::Anchor::Left};
constexpr int ticks = 20;
constexpr double tickMs = 300;

}  // namespace

OvenStep::OvenStep(StepHost& host, std::string_view document, const Entrance& entrance)
    : Step(host, document), oven_(view_.clip("ovan")), item_(view_.clip("item1")), entrance_(entrance) {
    if (entrance_.hidesButtons) host_.hideButtons();
    scope_.after(entrance_.delayMs, [this] { showOven(); });
    // The door can be tapped before the item has appeared. In that case nothing is offered here,
    // and `showItem` does it later.
    scope_.onCall(oven_, "opened", [this] {
        if (item_.visible()) offerItem();
    });
    playOnAtTap("hit");
}

void OvenStep::showOven() {
    oven_.show();
    if (entrance_.fliesIn) scope_.transition(oven_, flyIn);
    scope_.after(entrance_.readyMs, [this] { showItem(); });
}

void OvenStep::showItem() {
    host_.showButtons();
    // An eager player has opened the door while the oven flew in, or it is opening just now.
    if (oven_.frame() == 1) {
        hint_.showAt(oven_, entrance_.doorHint);
    } else if (!oven_.playing()) {
        // Stopped past frame 1, the door has already made its "opened" call, so the offer must
        // come from here. If the clip still plays, that call is yet to come and will find the item
        // visible.
        offerItem();
    }
    item_.show();
    scope_.transition(item_,
                      {.effect = engine::Effect::Zoom, .ms = entrance_.zoomMs, .ease = engine::Ease::ElasticInOut});
}

void OvenStep::offerItem() {
    hint_.showAbove(item_, entrance_.itemHintHeight);
    carrier_.offer(item_, entrance_.glow, [this] {
        carrier_.pickUp(item_, [this] { dropItem(); });
        hint_.showAt(oven_, insideHint);
    });
}

void OvenStep::dropItem() {
    if (!item_.overlaps(oven_.child("bowlhit"))) return carrier_.sendHome([this] { offerItem(); });
    // What becomes of the item is left to `onItemDropped`, which may park it or hide it.
    carrier_.letGo();
    hint_.hide();
    onItemDropped();
}

void OvenStep::onTap(std::string_view target, engine::Action action) {
    scope_.onTap(oven_.child(target), [this, action = std::move(action)] {
        hint_.hide();
        action();
    });
}

void OvenStep::playOnAtTap(std::string_view target) {
    onTap(target, [this] { oven_.playOn(); });
}

void OvenStep::countDown(engine::Node& display, engine::TextField& digits, engine::Action done) {
    blockProps(true);
    // Dark until the first tick, which shows one tick gone.
    display.hide();
    // `left` lives in the callback and starts at 20. The first tick, after 300 ms, shows 19; the
    // twentieth, after 6000 ms, brings it to 0, hides the display and calls `done`.
    countdown_ = scope_.every(tickMs, [this, &display, &digits, done = std::move(done), left = ticks]() mutable {
        display.setVisible(--left > 0);
        if (left > 0) return digits.setText(std::to_string(left));
        countdown_.cancel();
        services_.sound.stopSound();
        blockProps(false);
        done();
    });
}

}  // namespace recipes
