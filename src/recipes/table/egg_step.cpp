/*
 * Cracks the eggs one after the other over the mixer. Taking an egg hides it and puts a new clip
 * on the finger, whose moves are measured until one is a flick inside the hit zone. The mixer clip
 * then drives the step: its call `cracked` offers what is left, and `beaten` ends the step.
 */
#include "recipes/table/egg_step.h"

#include <cmath>
#include <utility>

#include "recipes/table/table_engine.h"

namespace recipes::table {
namespace {

/// On the upper half of an egg, away from where the eggs overlap.
constexpr engine::Point eggHint = touching({0, -15});
constexpr double mixerHintHeight = 110;

// The sign is dropped, so either direction counts, and both limits are excluded: -100 is a flick,
// 80 and 150 are not.
bool isFlick(double speed) {
    constexpr double slowest = 80;
    constexpr double fastest = 150;
    return std::abs(speed) > slowest && std::abs(speed) < fastest;
}

}  // namespace

EggStep::EggStep(StepHost& host)
    : Step(host, "recipes/table/mixing#egg_step"),
      mixer_(view_.clip("mixer_mc")),
      zone_(view_.child("egghit")),
      flick_(scope_) {
    scope_.after(readyMs, [this] { offerEggs(); });
    scope_.onCall(mixer_, "cracked", [this] { offerEggs(); });
    scope_.onCall(mixer_, "beaten", [this] { finish(0); });
}

// The hand points at the first egg that is left, whichever the player took before.
void EggStep::offerEggs() {
    bool pointed = false;
    for (const auto name : {"egg1", "egg2"}) {
        engine::Node& egg = view_.child(name);
        if (!egg.visible()) continue;
        if (!std::exchange(pointed, true)) hint_.showAt(egg, eggHint);
        carrier_.offer(egg, play::Glow::None, [this, &egg] { take(egg); });
    }
}

void EggStep::take(engine::Node& egg) {
    // Hiding also marks the egg as used, because offerEggs skips eggs that are not visible.
    egg.hide();
    zone_.show();
    hint_.showAbove(mixer_, mixerHintHeight);
    host_.showOverlay(Overlay::Flick);

    engine::Clip& carried = view_.addClip("recipes/table/mixing#egg");
    carried.setName("eggDrag_mc");
    carrier_.carry(carried, {});
    speed_.measure(flick_);
    flick_.on(carried, engine::Pointer::Move, [this, &carried](engine::PointerEvent&) {
        const auto [across, down] = speed_.perFrame();
        // Each axis is tested alone, so 70 across with 70 down does not crack the egg.
        if (carried.overlaps(zone_) && (isFlick(across) || isFlick(down))) crack();
    });
}

void EggStep::crack() {
    flick_.clear();
    carrier_.discard();
    zone_.hide();
    hint_.hide();
    host_.hideOverlay();
    mixer_.playOn();
}

}  // namespace recipes::table
