/*
 * Moves properties of a node from their start values to their targets, in one round or several.
 * The job first waits out its delay; `begin` then reads the start values and takes the same
 * properties away from the node's other tweens. From there `pass` sets the values in between and
 * `fire` closes a round, until none is left and the job ends. `launch` can't be part of the
 * constructor, because `weak_from_this` is still empty there.
 */
#include "engine/tween_job.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Without a duration the repeats are dropped, as a negative `repeat` would otherwise fire forever
// without time passing.
TweenJob::TweenJob(Node& node, const Tween& tween, Action done)
    : node_(node.shared_from_this()),
      done_(std::move(done)),
      delay_(toInstants(tween.delay)),
      duration_(toInstants(tween.ms)),
      ease_(tween.ease),
      roundsLeft_(duration_ > 0 ? tween.repeat : 0),
      yoyo_(tween.yoyo) {
    const auto aimAt = [this](Property property, std::optional<double> target) {
        if (target) aim(property, *target);
    };
    // `to` wins over `x` and `y`, as `scale` does over `scaleX` and `scaleY`.
    aimAt(Property::X, tween.to ? tween.to->x : tween.x);
    aimAt(Property::Y, tween.to ? tween.to->y : tween.y);
    aimAt(Property::ScaleX, tween.scale ? tween.scale : tween.scaleX);
    aimAt(Property::ScaleY, tween.scale ? tween.scale : tween.scaleY);
    aimAt(Property::Rotation, tween.rotation);
    aimAt(Property::Alpha, tween.alpha);
}

void TweenJob::aim(Property property, double target) {
    tracks_.push_back({property, target, target});
}

void TweenJob::launch() {
    auto& tweens = node_->hooks().tweens;
    std::erase_if(tweens, [](const auto& weak) { return weak.expired(); });
    tweens.push_back(weak_from_this());
    if (delay_ == 0) begin();
}

Instants TweenJob::remaining() const {
    return (moving_ ? duration_ : delay_) - elapsed_;
}

void TweenJob::pass(Instants time) {
    elapsed_ += time;
    if (moving_) apply();
}

// Ends the delay or a round. A `repeat` of 2 gives three rounds; a negative one is never counted
// down.
void TweenJob::fire() {
    if (!moving_) return begin();
    apply();
    if (roundsLeft_ != 0) {
        if (roundsLeft_ > 0) --roundsLeft_;
        backwards_ = yoyo_ && !backwards_;
        elapsed_ = 0;
        return;
    }
    // Ended before the callback, so that a tween started there finds this one no longer live in
    // `yieldTo`.
    end();
    if (done_) done_();
}

void TweenJob::begin() {
    for (const auto& weak : node_->hooks().tweens) {
        if (const auto other = weak.lock(); other && other.get() != this) static_cast<TweenJob&>(*other).yieldTo(*this);
    }
    for (Track& track : tracks_) track.from = node_->get(track.property);
    moving_ = true;
    elapsed_ = 0;
}

// A tween still in its delay keeps its tracks, and takes its turn later. Losing a single property
// costs the callback: a tween of x and alpha that loses x goes on with alpha, but silently.
void TweenJob::yieldTo(const TweenJob& newer) {
    if (!moving_ || !live()) return;
    const auto taken = [&](const Track& track) {
        return std::ranges::find(newer.tracks_, track.property, &Track::property) != newer.tracks_.end();
    };
    if (std::erase_if(tracks_, taken) == 0) return;
    done_ = nullptr;
    if (tracks_.empty()) end();
}

void TweenJob::apply() {
    // No duration means a jump to the target. In a backward round, 250 of 1000 gives 0.25, which
    // is eased as 0.75.
    const double time = duration_ > 0 ? static_cast<double>(elapsed_) / static_cast<double>(duration_) : 1;
    const double share = eased(ease_, backwards_ ? 1 - time : time);
    for (const Track& track : tracks_) node_->set(track.property, std::lerp(track.from, track.to, share));
}

}  // namespace engine
