// The bowl step's tools: the mixers, the masher and the measuring spoon.

#include <algorithm>
#include <array>
#include <utility>

#include "engine/stage.h"
#include "recipes/steps/bowls/bowl.h"

namespace recipes {

using engine::Action;
using engine::Clip;
using engine::Node;

namespace {

constexpr int switchOff = 1;
constexpr int switchOn = 2;
constexpr double switchedOffDelayMs = 500;

constexpr int movesPerMashFrame = 2;
constexpr std::array mashAreas{"hit1", "hit2", "hit3", "hit4"};

constexpr int spoonUsedLook = 2;
constexpr int spoonFullLook = 3;
constexpr double bottleHintHeight = 200;
constexpr double spoonHintHeight = 130;
constexpr double spoonTargetHintHeight = 150;
constexpr engine::Point spoonTapHint{40, -250};

constexpr double refillMs = 1000;

}  // namespace

void Bowl::holdToMix(int target, Overlay overlay, Action done) {
    host_.showOverlay(overlay);
    const MixSound sound = overlay == Overlay::HoldSpoon ? MixSound::Silent : MixSound::Mixer;
    // `done` may be empty: a switched mixer leaves it out, since the bowl's call "mixed" carries
    // that action on.
    hold_.start(*bowl_, target, sound, [this, done = std::move(done)] {
        host_.hideOverlay();
        if (done) done();
    });
}

void Bowl::begin(const bowl::Mix& mix) {
    holdToMix(mix.target, mix.overlay, proceeding());
}

void Bowl::begin(const bowl::Stir& stir) {
    Clip& item = view_.clip(stir.item);
    offerForBowl(item, [this, &stir, &item] {
        item.hide();
        bowl_->nextFrame();
        // Just one of these two gets proceeding(), so the next action begins once. With `hurries`
        // it is the end of the mixing, otherwise the item's arrival home. The return is awaited
        // before the mixing starts, so that the bowl's call "used" finds its listener.
        awaitReturn(item, stir.usedLook, stir.hurries ? Action{} : proceeding());
        holdToMix(stir.target, stir.overlay, stir.hurries ? proceeding() : Action{});
    });
}

void Bowl::begin(const bowl::SwitchMix& mix) {
    awaitSwitch(mix.hint, switchOn, [this, &mix] { holdToMix(mix.target, Overlay::HoldStandMixer); });
    scope_.onCall(*bowl_, "mixed", [this, &mix] {
        // A bowl at its end needs no switching off. Otherwise a second tap is awaited, at
        // `hintAfter` if given and else at the first hint, and the next action follows 500 ms
        // after it.
        if (bowl_->atEnd()) return proceed();
        awaitSwitch(mix.hintAfter.value_or(mix.hint), switchOff,
                    [this] { scope_.after(switchedOffDelayMs, proceeding()); });
    });
}

void Bowl::awaitSwitch(engine::Point hint, int look, Action switched) {
    Clip& button = bowl_->clip("on_mc");
    hint_.showAt(*bowl_, hint);
    scope_.onTap(button, [this, &button, look, switched = std::move(switched)] {
        hint_.hide();
        button.gotoAndStop(look);
        switched();
    });
}

void Bowl::begin(const bowl::Mash& mash) {
    Node& masher = view_.child(mash.masher);
    arm(masher, data_.hintHeight, data_.glow, [this, &masher] {
        hint_.hide();
        host_.showOverlay(Overlay::Mash, false);
        // No drop action is given: the masher is sent home by advanceMash() once the bar is full.
        carrier_.pickUp(masher, {});
        scope_.on(services_.stage.root(), engine::Pointer::Move,
                  [this, &masher, moves = 0](engine::PointerEvent&) mutable {
                      const auto touched = [&](const char* area) {
                          return masher.child("hit").overlaps(bowl_->child("mm").child(area));
                      };
                      // `moves` goes up only when the masher touches an area, and by one even if
                      // it touches several. Every second such move advances the mash.
                      if (std::ranges::any_of(mashAreas, touched) && ++moves % movesPerMashFrame == 0) advanceMash();
                  });
    });
}

void Bowl::advanceMash() {
    Clip& bar = view_.clip("loader_mc");
    bar.show();
    bar.raise();
    bar.nextFrame();
    bowl_->clip("mm").nextFrame();
    // The bar decides when the mash is done, and `mm` merely steps along with it. A bar of 11
    // frames that stands at 1 takes 10 advances, which is 20 rubbing moves.
    if (!bar.atEnd()) return;
    scope_.off(services_.stage.root(), engine::Pointer::Move);
    host_.hideOverlay();
    bar.hide();
    // Rewound so that a later mash in the same step counts from the first frame again.
    bar.gotoAndStop(1);
    carrier_.sendHome(proceeding());
}

void Bowl::begin(const bowl::Spoonful& spoonful) {
    Clip& bottle = view_.clip(spoonful.bottle);
    Clip& spoon = view_.clip(spoonful.spoon.child);
    // Each stage arms the next: a tap opens the bottle, the spoon slides in, is carried to the
    // bottle, a second tap fills it, and it is carried to the bowl. The bottle steps a frame at
    // each tap and once when the spoon arrives, so from frame 1 it ends at 4.
    awaitTapOnBottle(bottle, [this, &spoonful, &bottle, &spoon] {
        slide(spoonful.spoon, [this, &bottle, &spoon] {
            arm(spoon, spoonHintHeight, play::Glow::None, [this, &bottle, &spoon] { fillSpoon(bottle, spoon); });
        });
    });
}

void Bowl::awaitTapOnBottle(Clip& bottle, Action tapped) {
    arm(bottle, bottleHintHeight, play::Glow::None, [this, &bottle, tapped = std::move(tapped)] {
        hint_.hide();
        bottle.nextFrame();
        tapped();
    });
}

void Bowl::fillSpoon(Clip& bottle, Clip& spoon) {
    carrier_.pickUp(spoon, [this, &bottle, &spoon] {
        if (!spoon.overlaps(bottle)) return;
        carrier_.putAway();
        bottle.nextFrame();
        awaitTapOnBottle(bottle, [this, &spoon] { carrySpoonful(spoon); });
    });
    hint_.showAbove(bottle, spoonTargetHintHeight);
}

void Bowl::carrySpoonful(Clip& spoon) {
    spoon.gotoAndStop(spoonFullLook);
    carrier_.carry(spoon, [this, &spoon] {
        if (!spoon.overlaps(*bowl_)) return;
        carrier_.putAway();
        // Both listeners are set before playOn(), because the bowl makes these calls as its
        // timeline runs.
        scope_.onCall(*bowl_, "wantsTap", [this] { awaitTapOnBowl(spoonTapHint); });
        awaitReturn(spoon, spoonUsedLook, proceeding());
        bowl_->playOn();
    });
    hint_.showAbove(*bowl_, spoonTargetHintHeight);
}

void Bowl::begin(const bowl::Refill& refill) {
    Node& item = view_.child(refill.item);
    Clip& vessel = view_.clip(refill.into);
    const auto fill = [this, &item, &vessel] {
        item.hide();
        vessel.gotoAndStop(1);
        vessel.clip("refill").play();
        scope_.after(refillMs, proceeding());
    };
    arm(item, data_.hintHeight, data_.glow, [this, &refill, &item, &vessel, fill] {
        hint_.showAbove(vessel, data_.hintHeight);
        // A miss begins the whole action anew, which arms the item and its hint again.
        carryTo(item, vessel, fill, [this, &refill] { begin(refill); });
    });
}

}  // namespace recipes
