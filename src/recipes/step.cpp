/*
 * Carries the moves that recipe steps share: sliding props in, arming an item, handing it over and
 * ending the step. Gameplay hangs on `scope_`, which `finish` and `leave` close; movement on
 * `scenery_` goes on past `finish` until `leave` kills it.
 */
#include "recipes/step.h"

namespace recipes {

Step::Step(StepHost& host, std::string_view document, const engine::Params& params)
    : host_(host),
      services_(host.services()),
      held_(host.container().addClip(document, params).shared_from_this()),
      view_(static_cast<engine::Clip&>(*held_)),
      scope_(services_.stage),
      scenery_(services_.stage),
      hint_(view_.find("hand_mc")),
      carrier_(scope_) {
    hint_.hide();
    if (engine::Node* blocker = view_.find("stop_mc")) blocker->hide();
}

Step::~Step() = default;

void Step::leave() {
    scope_.close();
    scenery_.killTweens();
    hint_.hide();
    view_.setFrozen(true);
    view_.setTouchable(false);
}

void Step::slideIn(std::vector<Slide> slides, engine::Action done) {
    host_.hideButtons();
    slideInTurn(std::move(slides), std::move(done));
}

void Step::slideInTurn(std::vector<Slide> slides, engine::Action done) {
    if (slides.empty()) return done();
    const Slide first = slides.front();
    slides.erase(slides.begin());
    slide(first, [this, slides = std::move(slides), done = std::move(done)] { slideInTurn(slides, done); });
}

void Step::slide(const Slide& slide, engine::Action done) {
    engine::Node& prop = view_.child(slide.child);
    prop.show();
    scope_.tween(prop, {.to = slide.to, .ms = slide.ms}, std::move(done));
}

void Step::arm(engine::Node& item, double height, play::Glow glow, engine::Action pressed) {
    host_.showButtons();
    hint_.showAbove(item, height);
    carrier_.offer(item, glow, std::move(pressed));
}

void Step::handOver() {
    hint_.hide();
    carrier_.putAway();
}

void Step::blockProps(bool blocked) {
    engine::Node& blocker = view_.child("stop_mc");
    blocker.setVisible(blocked);
    if (blocked) blocker.raise();
}

void Step::finish(double delayMs) {
    // Covers a second call, and one after `leave`: the page is asked to advance at most once, and
    // not at all once the player has walked away.
    if (scope_.closed()) return;
    scope_.close();
    hint_.hide();
    host_.advanceAfter(delayMs);
}

void Step::finish(double delayMs, double openMs) {
    if (openMs == 0) return finish(delayMs);
    view_.setTouchable(false);
    // With `delayMs` 1000 and `openMs` 500, `finish(500)` runs after 500 ms, so the total stays
    // 1000. The wait is on `scope_`, so leaving meanwhile drops it.
    scope_.after(openMs, [this, restMs = delayMs - openMs] { finish(restMs); });
}

}  // namespace recipes
