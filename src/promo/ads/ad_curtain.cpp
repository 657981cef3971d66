/*
 * Puts a loading overlay and a black cover on the stage root and takes them away, at once or by
 * fading. Counted frames fill the overlay's bar and then run the caller's action. A fading layer
 * is let go by its handle straight away, so a new one can go up meanwhile.
 */
#include "promo/ads/ad_curtain.h"

#include <utility>

#include "engine/clip.h"
#include "engine/leaves.h"
#include "engine/stage.h"

namespace promo {
namespace {

constexpr int loadingFrames = 3 * engine::frameRate;
constexpr double restMs = 500;
constexpr double giveUpFadeMs = 2000;
constexpr double coverFadeMs = 1500;

}  // namespace

void AdCurtain::startLoading(engine::Action full) {
    cancelLoading();
    overlay_ = scope_.stage().root().addClip("promo/screens#loading");
    overlay_->setName("loadingMessageAd");
    engine::Node& bar = overlay_->child("progress_bar.bar");
    bar.setScale(0, 1);
    filling_ = scope_.eachFrame([this, &bar, full = std::move(full), frames = 0]() mutable {
        if (held_) return;
        bar.setScale(static_cast<double>(++frames) / loadingFrames, 1);
        if (frames < loadingFrames) return;
        // Cancelled before the action runs, or the action would run again on the next frame.
        filling_.cancel();
        full();
    });
}

void AdCurtain::cancelLoading() {
    filling_.cancel();
    overlay_.discard();
}

void AdCurtain::giveUp() {
    fadeOut(overlay_, restMs, giveUpFadeMs);
}

void AdCurtain::cover() {
    // A repeated call keeps the cover that is up instead of stacking another.
    if (cover_) return;
    cover_ = scope_.stage().root().make<engine::Box>(engine::stageArea);
    cover_->setName("transitionRec");
    cover_->setColor({0x000000});
    if (!overlay_) return;
    for (const char* name : {"loading", "wait", "progress_bar"}) overlay_->child(name).hide();
}

void AdCurtain::uncover() {
    fadeOut(overlay_, 0, restMs);
    // The black rests while the overlay fades for 500 ms, then fades for 1500 ms, so the game is
    // clear after two seconds.
    fadeOut(cover_, restMs, coverFadeMs);
}

void AdCurtain::fadeOut(engine::Handle<>& layer, double delay, double ms) {
    if (!layer) return;
    // With the handle emptied, cancelLoading() can no longer cut this fade short; the end of the
    // tween removes the node.
    engine::Node& node = *std::exchange(layer, {});
    node.setTouchable(false);
    scope_.tween(node, {.alpha = 0, .ms = ms, .delay = delay}, [&node] { node.remove(); });
}

}  // namespace promo
