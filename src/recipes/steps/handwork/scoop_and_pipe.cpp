/*
 * Runs a chain of callbacks in which each one arms the next: a drop starts a clip, and the clip's
 * own call (`scooped`, `landed` or `filled`) tells the step to go on. Most state lives in the
 * clips. Their frames say whether the scoop is full, whether the bag is ready and which cones are
 * empty, so a frame must be set before the code that reads it runs. Only `filled_` is a counter,
 * and it ends the loop after six cones.
 */
#include "recipes/steps/handwork/scoop_and_pipe.h"

#include "recipes/steps/scoop.h"

namespace recipes {
namespace {

constexpr int cones = 6;
constexpr int fullFrame = 2;
constexpr double scoopAndPipeHintHeight = 150;
/// Above the box. The fingertip rests on the rim of a back cone, where the bag goes into that cone and no other.
constexpr double bagHintHeight = 200;
constexpr engine::Point bowlHint{0, -200};
constexpr engine::Point beakerHint{50, -100};
// Sets the rotation back to 0, because the last carry left the scoop at levelAngle.
constexpr engine::Tween scoopReturn{.to = engine::Point{922, 606}, .rotation = 0, .ms = 1000};
constexpr engine::Tween bagReturn{.to = engine::Point{837, 511}, .ms = 1000};
constexpr double scoopAndPipeReadyMs = 1;
constexpr double scoopAndPipeLandingMs = 300;
constexpr double scoopAndPipeEndMs = 2000;

}  // namespace

ScoopAndPipe::ScoopAndPipe(StepHost& host, const Data& data)
    : Step(host, data.clip),
      scoop_(view_.clip("item1")),
      bowl_(view_.clip("bowl1")),
      beaker_(view_.child("bowl2")),
      lining_(beaker_.clip("ss")),
      bag_(view_.clip("creamblw")),
      box_(view_.child("box")) {
    scope_.after(scoopAndPipeReadyMs, [this] { offerScoop(); });
    scope_.onCall(bowl_, "scooped", [this] { carryScoop(fullFrame, levelAngle); });
    scope_.onCall(lining_, "landed", [this] { onScoopLanded(); });
    scope_.onCall(box_, "filled", [this](engine::Clip& cone) { onConeFilled(cone); });
}

void ScoopAndPipe::offerScoop() {
    arm(scoop_, scoopAndPipeHintHeight, play::Glow::None, [this] {
        play::showShadow(scoop_, false);
        carryScoop(emptyFrame, levelAngle);
    });
}

void ScoopAndPipe::carryScoop(int frame, double angle) {
    if (frame == emptyFrame) {
        hint_.showAt(bowl_, bowlHint);
    } else {
        hint_.showAt(beaker_, beakerHint);
    }
    scoop_.gotoAndStop(frame);
    scoop_.setRotation(angle);
    carrier_.carry(scoop_, [this] { dropScoop(); });
}

void ScoopAndPipe::dropScoop() {
    // The frame that carryScoop set decides the target: an empty scoop goes to the bowl, a full
    // one to the beaker.
    const bool empty = scoop_.frame() == emptyFrame;
    const engine::Node& target = empty ? bowl_ : beaker_;
    // A miss returns before handOver and changes nothing.
    if (!scoop_.child("hit").overlaps(target.child("bowlhit"))) return;
    handOver();
    if (empty) return bowl_.gotoAndPlay(2);
    lining_.playOn();
}

void ScoopAndPipe::onScoopLanded() {
    // The lining's last frame decides when the bag is full, not a counter. Until then the scoop
    // comes back empty, turned to -33 for another dip. The bowl's `level` therefore moves on once
    // for each bag, not for each scoop.
    if (!lining_.atEnd()) return carryScoop(emptyFrame, dippingAngle);
    bowl_.clip("level").nextFrame();
    scoop_.gotoAndStop(emptyFrame);
    scoop_.show();
    scope_.tween(scoop_, scoopReturn, [this] {
        play::showShadow(scoop_, true);
        offerBag();
    });
}

void ScoopAndPipe::offerBag() {
    hint_.showAt(beaker_, beakerHint);
    carrier_.offer(beaker_, play::Glow::None, [this] {
        hint_.showOverFree(box_, {0, -bagHintHeight}, "c", cones, [this](int n) { return isEmpty(n); });
        lining_.hide();
        bag_.gotoAndStop(fullFrame);
        carrier_.carry(bag_, [this] { dropBag(); });
    });
}

void ScoopAndPipe::dropBag() {
    const int number = play::firstFreeTarget(bag_.child("hit"), box_, "c", cones, [this](int n) { return isEmpty(n); });
    // 0 means that no empty cone was hit, so cone numbers have to start at 1.
    if (number == 0) return;
    handOver();
    // Takes the cone off emptyFrame at once, so isEmpty no longer offers it as a target for later
    // bags.
    cone(number).nextFrame();
    scope_.after(scoopAndPipeLandingMs, [this, number] { tapThrough(cone(number)); });
}

void ScoopAndPipe::tapThrough(engine::Clip& cone) {
    host_.showOverlay(Overlay::TapBag);
    engine::Node& hit = cone.child("hit");
    hit.setHandCursor(true);
    // The capture refers to the clip itself, so the listener stays valid after this call returns.
    scope_.onPress(hit, [&cone] { cone.playOn(); });
}

void ScoopAndPipe::onConeFilled(engine::Clip& cone) {
    engine::Node& hit = cone.child("hit");
    hit.setHandCursor(false);
    // Without this, a later press on the filled cone would play its clip on.
    scope_.off(hit, engine::Pointer::Press);
    host_.hideOverlay();
    bag_.gotoAndStop(emptyFrame);
    bag_.show();
    // The sixth cone makes this 6 == 6, so no new scoop is offered. The bag's flight takes 1000
    // ms, and finish gets 2000.
    if (++filled_ == cones) {
        scenery_.tween(bag_, bagReturn, [this] { hangBag(); });
        return finish(scoopAndPipeEndMs);
    }
    scope_.tween(bag_, bagReturn, [this] {
        hangBag();
        offerScoop();
    });
}

void ScoopAndPipe::hangBag() {
    bag_.hide();
    lining_.gotoAndStop(emptyFrame);
    lining_.show();
}

bool ScoopAndPipe::isEmpty(int number) const {
    return cone(number).frame() == emptyFrame;
}

engine::Clip& ScoopAndPipe::cone(int number) const {
    return box_.child(engine::numbered("c", number)).clip("c");
}

}  // namespace recipes
