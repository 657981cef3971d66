#include "recipes/steps/baking/hold_fill.h"

namespace recipes {
namespace {

constexpr double hintHeight = 100;
constexpr double endMs = 1000;

}  // namespace

HoldFill::HoldFill(StepHost& host, const Data& data)
    : Step(host, data.clip),
      data_(data),
      tray_(view_.child("muffin_mc")),
      bag_(view_.child("item1")),
      hold_(scope_, services_.sound) {
    slideIn(data_.intro, [this] { offerBag(); });
}

void HoldFill::offerBag() {
    arm(bag_, hintHeight, data_.glow, [this] {
        carrier_.pickUp(bag_, [this] { drop(); });
        hint_.showAbove(tray_, hintHeight);
    });
}

void HoldFill::drop() {
    const int cup =
        play::firstFreeTarget(bag_, tray_, "cup", data_.cups, [this](int n) { return fillOf(n).frame() == 1; });
    if (cup == 0) return;
    if (!data_.dropSound.empty()) playSound(data_.dropSound);
    handOver();
    engine::Clip& fill = fillOf(cup);
    fill.nextFrame();
    host_.showOverlay(data_.overlay);
    hold_.start(fill, fill.frameCount(), MixSound::Silent, [this] { onFilled(); });
}

void HoldFill::onFilled() {
    host_.hideOverlay();
    if (++filled_ < data_.cups) return carrier_.carry(bag_, [this] { drop(); });
    bag_.show();
    carrier_.sendHome([this] { finish(endMs); });
}

engine::Clip& HoldFill::fillOf(int cup) const {
    engine::Clip& holder = tray_.clip(engine::numbered("cup", cup));
    return data_.fillClip.empty() ? holder : holder.clip(data_.fillClip);
}

}  // namespace recipes
