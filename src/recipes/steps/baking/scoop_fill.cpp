/*
 * Alternates one scoop between dipping and pouring, with the scoop's frame telling `drop` which of
 * the two a release means. The view's "scooped" call hands the scoop back full, and the box's
 * "filled" call hands it back empty. Once all moulds are served, `endPass` brings the next bowl or
 * finishes, unless the ending is `BowlShrinks`, where `pourInto` itself leads to the finish.
 */
#include "recipes/steps/baking/scoop_fill.h"

#include "recipes/steps/scoop.h"

namespace recipes {
namespace {

constexpr int firstFullFrame = 2;
constexpr double scoopFillHintHeight = 150;
constexpr engine::Point bowlPlace{814, 522};
constexpr double sunkY = 1800;
constexpr double changeMs = 1000;
constexpr double shrinkMs = 300;
constexpr double boxMoveMs = 2000;
constexpr double endAfterSinkingMs = 2000;
constexpr double endAfterShrinkingMs = 1000;

}  // namespace

ScoopFill::ScoopFill(StepHost& host, const Data& data)
    : Step(host, data.clip), data_(data), scoop_(view_.clip("item1")), box_(view_.child("box")) {
    scope_.after(data_.readyMs, [this] { offerScoop(); });
    scope_.onCall(view_, "scooped", [this] {
        // The full look depends on the bowl: pass 0 gives frame 2, pass 1 gives frame 3.
        handBack(firstFullFrame + static_cast<int>(pass_), levelAngle);
        pointAtFreeMould();
    });
    scope_.onCall(box_, "filled", [this] { onFilled(); });
}

void ScoopFill::offerScoop() {
    arm(scoop_, scoopFillHintHeight, data_.glow, [this] {
        scoop_.setRotation(levelAngle);
        carrier_.pickUp(scoop_, [this] { drop(); });
        hint_.showAt(bowl(), data_.hints.bowlAtPickUp);
    });
}

void ScoopFill::drop() {
    const engine::Node& hit = scoop_.child("hit");
    if (scoop_.frame() == emptyFrame) {
        if (bowl().child("bowlhit").overlaps(data_.wholeScoopDips ? scoop_ : hit)) dip();
    } else if (const int mould =
                   play::firstFreeTarget(hit, box_, "c", moulds, [this](int n) { return !served_[n - 1]; })) {
        // Mould numbers start at 1 and 0 stands for no hit, so a release elsewhere leaves the
        // scoop full and in play.
        pourInto(mould);
    }
}

void ScoopFill::dip() {
    handOver();
    bowl().gotoAndPlay(2);
    bowl().clip("level").nextFrame();
}

void ScoopFill::pourInto(int mould) {
    handOver();
    // Set at the drop and not at "filled", so the mould stops being a target at once. Mould 1 is
    // bit 0.
    served_.set(mould - 1);
    playSound("oilPouring");
    // A mould may hold its fill clip as a child `c` or be that clip itself. Playing from the
    // pass's `firstFrame` adds this pass's layer.
    engine::Clip& slot = box_.clip(engine::numbered("c", mould));
    (slot.find("c") ? slot.clip("c") : slot).gotoAndPlay(data_.passes[pass_].firstFrame);
    if (served_.all() && data_.ending == Ending::BowlShrinks) {
        scope_.tween(scoop_, {.to = data_.scoopRest, .ms = changeMs}, [this] { shrinkAway(); });
    }
}

void ScoopFill::handBack(int frame, double angle) {
    scoop_.gotoAndStop(frame);
    scoop_.setRotation(angle);
    carrier_.carry(scoop_, [this] { drop(); });
}

void ScoopFill::pointAtFreeMould() {
    hint_.showOverFree(box_, data_.hints.box, "c", moulds, [this](int n) { return !served_[n - 1]; });
}

void ScoopFill::onFilled() {
    if (!served_.all()) {
        handBack(emptyFrame, dippingAngle);
        hint_.showAt(bowl(), data_.hints.bowl);
    } else if (data_.ending == Ending::BowlSinks) {
        endPass();
    }
}

void ScoopFill::endPass() {
    // A new pass fills the same moulds again, so all of them must count as free.
    served_.reset();
    scoop_.gotoAndStop(emptyFrame);
    scoop_.setRotation(0);
    scoop_.show();
    scenery_.tween(scoop_, {.to = data_.scoopRest, .ms = changeMs});
    // `bowl()` follows `pass_`, so the old bowl has to be sent off before the increment below.
    // These tweens are on `scenery_` because `finish` may close `scope_` right after.
    scenery_.tween(bowl(), {.y = sunkY, .ms = changeMs});
    // With two passes, the first end makes `pass_` 1 and the second bowl comes in; the next makes
    // it 2 and finishes. From then on `bowl()` would index past the list.
    if (++pass_ == data_.passes.size()) return finish(endAfterSinkingMs);
    scope_.tween(bowl(), {.to = bowlPlace, .ms = changeMs}, [this] { offerScoop(); });
}

void ScoopFill::shrinkAway() {
    // On `scenery_`, since the `finish` below closes `scope_` at once.
    scenery_.tween(bowl(), {.scale = 0, .ms = shrinkMs});
    if (data_.boxEnd) scenery_.tween(box_, {.to = data_.boxEnd, .ms = boxMoveMs});
    finish(endAfterShrinkingMs);
}

}  // namespace recipes
