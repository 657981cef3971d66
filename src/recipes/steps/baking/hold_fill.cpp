/*
 * Lets the player carry a piping bag over a group of cups and fill each by holding a finger down.
 * `drop` picks the cup and starts the hold; `onFilled` then either puts the bag back in the hand
 * or sends it home and ends the step. A cup counts as free while its fill clip stands on frame 1,
 * which both the tinting and the drop rely on.
 */
#include "recipes/steps/baking/hold_fill.h"

namespace recipes {
namespace {

constexpr double holdFillHintHeight = 100;
constexpr double holdFillEndMs = 1000;

}  // namespace

HoldFill::HoldFill(StepHost& host, const Data& data)
    : Step(host, data.clip),
      data_(data),
      tray_(view_.child("muffin_mc")),
      bag_(view_.child("item1")),
      hold_(scope_, services_.sound) {
    slideIn(data_.intro, [this] { offerBag(); });
    if (!data_.cream.empty()) scope_.eachFrame([this] { tintBag(); });
}

void HoldFill::offerBag() {
    arm(bag_, holdFillHintHeight, data_.glow, [this] {
        carrier_.pickUp(bag_, [this] { drop(); });
        hint_.showAbove(tray_, holdFillHintHeight);
    });
}

void HoldFill::tintBag() {
    // Without this check the bag would change colour whenever it merely overlapped a free cup,
    // even at rest.
    if (!carrier_.carrying()) return;
    if (const int number = cupUnderBag()) bag_.setColor(creamOf(number));
}

void HoldFill::drop() {
    const int number = cupUnderBag();
    if (number == 0) return;
    if (!data_.dropSound.empty()) playSound(data_.dropSound);
    handOver();
    const engine::Color cream = creamOf(number);
    bag_.setColor(cream);
    engine::Clip& fill = fillOf(number);
    // Leaving frame 1 marks the cup as taken, so `cupUnderBag` passes over it from now on.
    fill.nextFrame();
    host_.showOverlay(data_.overlay);
    host_.tintOverlay(cream);
    hold_.start(fill, fill.frameCount(), MixSound::Silent, [this] { onFilled(); });
}

void HoldFill::onFilled() {
    host_.hideOverlay();
    // With two cups, the first fill makes `filled_` 1 and the bag is carried again without a new
    // press; the second makes it 2 and falls through.
    if (++filled_ < data_.cups) return carrier_.carry(bag_, [this] { drop(); });
    // `handOver` made the bag vanish at the drop, so it must be shown before it travels home.
    bag_.show();
    carrier_.sendHome([this] { finish(holdFillEndMs); });
}

int HoldFill::cupUnderBag() const {
    return play::firstFreeTarget(bag_, tray_, "cup", data_.cups, [this](int n) { return fillOf(n).frame() == 1; });
}

engine::Color HoldFill::creamOf(int number) const {
    const engine::Node& source = data_.cream.empty() ? bag_ : cup(number).child(data_.cream);
    return source.color().value();
}

engine::Node& HoldFill::cup(int number) const {
    return tray_.child(engine::numbered("cup", number));
}

engine::Clip& HoldFill::fillOf(int number) const {
    return data_.fillClip.empty() ? tray_.clip(engine::numbered("cup", number)) : cup(number).clip(data_.fillClip);
}

}  // namespace recipes
