#include "recipes/table/mixer_step.h"

namespace recipes::table {
namespace {

constexpr std::array ingredients{"egg_mc", "sugar_mc", "butter_mc", "milk_mc", "extract_mc"};
/// While an ingredient is carried, the fingertip rests on the rim of the bowl.
constexpr engine::Point hintOffset{60, -70};
constexpr engine::Point ingredientParkOffset{150, -30};
constexpr int barFull = 84;

}  // namespace

MixerStep::MixerStep(TableHost& host)
    : TableStep(host, "recipes/table/mixing#mixer_step"),
      table_(host),
      mixer_(view_.clip("mixer_mc")),
      pouring_(scope_, host, mixer_, bar_) {
    whenReady([this] { offerIngredient(0); });
}

void MixerStep::offerIngredient(std::size_t index) {
    if (index == ingredients.size()) return offerSwitch();
    engine::Clip& ingredient = view_.clip(ingredients[index]);
    engine_.arm(ingredient, {.hint = mixer_.position() + hintOffset,
                             .dropped = [this, &ingredient, index] { drop(ingredient, index); }});
}

void MixerStep::drop(engine::Clip& ingredient, std::size_t index) {
    if (!hits(ingredient, mixer_)) return engine_.snapBack(ingredient);
    carrier_.letGo();
    hint_.hide();
    pouring_.start(ingredient, ingredientParkOffset, [this, &ingredient, index] {
        engine_.bringBack(ingredient, mixer_, TableEngine::After::LooksUsed,
                          [this, index] { offerIngredient(index + 1); });
    });
}

void MixerStep::offerSwitch() {
    engine::Node& button = mixer_.child("button_mc");
    hint_.showAt(button, switchHint);
    scope_.onTap(button, [this] { startMixing(); });
}

// The press on the switch goes on to the table, and so is the first hold.
void MixerStep::startMixing() {
    hint_.hide();
    table_.showMixerHint(true);
    mixer_.clip("button_mc").gotoAndStop(2);
    view_.setHandCursor(true);
    scope_.onPress(view_, [this] {
        playSound("Mixer");
        fingerDown_ = true;
    });
    // On the whole stage, so that a finger that is lifted over one of the page's buttons stops the mixer too.
    scope_.onRelease(services_.stage.root(), [this] {
        services_.sound.stopSound();
        fingerDown_ = false;
    });
    scope_.eachFrame([this] {
        if (fingerDown_) mix();
    });
}

void MixerStep::mix() {
    bar_.nextFrame();
    mixer_.nextFrame();
    if (bar_.frame() < barFull) return;
    table_.showMixerHint(false);
    services_.sound.stopSound();
    mixer_.play();
    bar_.hide();
    view_.setHandCursor(false);
    finish(0);
}

}  // namespace recipes::table
