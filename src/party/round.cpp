/*
 * Plays one round: the cone and the buttons arrive, a target is shown and parked, and choices are
 * checked against it until the cone is complete. `blocker_` is up from the start until `allowPlay`
 * and again after a win. Each design chosen passes through `choose`, which asks `dressing_` for
 * the verdict and has the cone show it.
 */
#include "party/round.h"

#include "engine/stage.h"
#include "engine/text_field.h"
#include "party/rules/times.h"

namespace party {
namespace {

using engine::Ease;

constexpr double beginMs = 10;
constexpr double freePlayBlockedMs = 500;

constexpr engine::Point previewPlace{639, 387};
constexpr double previewDelayMs = 1500;
constexpr engine::Tween previewGrows{.scale = 1.7, .ms = 700, .ease = Ease::BackOut};
constexpr double previewMs = 2000;
constexpr double parkMs = 700;
constexpr double parkBlockedMs = 500;
constexpr engine::Tween targetAway{.y = -400, .ms = 1000};

}  // namespace

// Free play borrows the last level for its choices, while the empty `number_` marks it as free
// play.
Round::Round(engine::Scope& owner, play::SoundHub& sound, engine::Node& view, std::optional<int> level, Won won)
    : sound_(sound),
      view_(view),
      blocker_(view.child("action_mc")),
      targetPanel_(view.child("targetPanel_mc")),
      targetHome_(targetPanel_.position()),
      number_(level),
      level_(levelOf(level.value_or(lastLevel))),
      won_(std::move(won)),
      scope_(owner),
      cone_(scope_, view),
      choices_(scope_, view, level_, [this](Kind kind, int design) { choose(kind, design); }) {
    blocker_.show();
    // The target's home was stored by the initialisers above, before this move, so `preview` can
    // park it there later.
    targetPanel_.setScale(0);
    targetPanel_.moveTo(previewPlace);
    scope_.after(beginMs, [this] { begin(); });
}

void Round::clearTable(engine::Action cleared) {
    choices_.withdraw();
    scope_.tween(targetPanel_, targetAway, std::move(cleared));
}

void Round::begin() {
    choices_.bringIn();
    cone_.dropIn();
    if (!number_) {
        scope_.after(freePlayBlockedMs, [this] { allowPlay(); });
        return;
    }
    setTarget();
    // The clock runs during the preview too. Play opens 1500 + 2000 + 500 = 4000 ms after this, so
    // about four seconds are already counted.
    startClock();
    scope_.after(previewDelayMs, [this] { preview(); });
}

void Round::setTarget() {
    const Outfit target = drawTarget(level_, scope_.stage().random());
    dressing_ = Dressing(target);
    for (const Kind kind : allKinds) {
        engine::Clip& layer = targetPanel_.child("target_mc").clip(namesOf(kind).changeName);
        // The picture has no bare frame, so a kind that is not wanted is hidden instead.
        layer.setVisible(target[kind] != Outfit::bare);
        layer.gotoAndStop(target[kind]);
    }
    targetPanel_.field("level_txt").setText(std::to_string(*number_));
    targetPanel_.show();
}

void Round::preview() {
    scope_.tween(targetPanel_, previewGrows);
    // Counted from the start of the growth, which takes 700 ms, so the target rests at full size
    // for about 1300 ms.
    scope_.after(previewMs, [this] {
        scope_.tween(targetPanel_, {.to = targetHome_, .scale = 1, .ms = parkMs, .ease = Ease::BackInOut});
        // Play opens 500 ms into the 700 ms slide, without waiting for the target to settle.
        scope_.after(parkBlockedMs, [this] { allowPlay(); });
    });
}

void Round::startClock() {
    clock_ = scope_.every(engine::secondMs, [this] { view_.field("time_txt").setText(clockText(++seconds_)); });
}

void Round::allowPlay() {
    blocker_.hide();
    choices_.showHint();
}

void Round::choose(Kind kind, int design) {
    sound_.playSound("Put");
    // A refused design changes nothing but the cone's look, and the clock runs on.
    if (!dressing_.choose(kind, design)) return cone_.showRefused(kind, design);
    cone_.showAccepted(kind, design);
    if (!dressing_.complete()) return;
    // The clock stops and the blocker rises before the win is reported, so the time is final and
    // no further choice gets through.
    clock_.cancel();
    blocker_.show();
    won_(seconds_);
}

}  // namespace party
