#include "recipes/steps/handwork/rub.h"

#include <cmath>

#include "engine/stage.h"

namespace recipes {
namespace {

using engine::Pointer;
using engine::PointerEvent;

constexpr Slide toolEntrance{.child = "item2", .to = {1100, 540}, .ms = 1000};
constexpr double toolHintHeight = 130;
constexpr double slowestStroke = 20;
constexpr int doneFrame = 60;
constexpr engine::Rect rubRectangle{400, 350, 500, 250};
constexpr double edgeInset = 10;
constexpr double admireMs = 600;
constexpr double rubEndMs = 800;

double keptBetween(double place, double low, double high) {
    if (place <= low) return low + edgeInset;
    return place >= high ? high - edgeInset : place;
}

/// Leaves a place as it is only if it lies strictly inside the rub rectangle.
engine::Point keptInside(engine::Point place) {
    return {keptBetween(place.x, rubRectangle.x, rubRectangle.right()),
            keptBetween(place.y, rubRectangle.y, rubRectangle.bottom())};
}

}  // namespace

Rub::Rub(StepHost& host, const Data& data)
    : Step(host, data.clip),
      tool_(view_.clip("item2")),
      food_(view_.clip("bowl.cake")),
      bar_(view_.clip("loader_mc")),
      rubbing_(scope_) {
    scope_.after(data.startMs, [this] {
        slideIn({toolEntrance}, [this] { arm(tool_, toolHintHeight, play::Glow::OnHover, [this] { takeTool(); }); });
    });
}

void Rub::takeTool() {
    playSound("click");
    hint_.showAbove(view_.child("bowl"));
    play::showShadow(tool_, false);
    tool_.raise();
    drag_ = rubbing_.drag(tool_);
    rubbing_.on(tool_, Pointer::Move, [this](PointerEvent&) { beginOnContact(); });
    rubbing_.onRelease(tool_, [this] { beginOnContact(); });
}

void Rub::beginOnContact() {
    if (!tool_.overlaps(food_)) return;
    listenForStrokes();
    if (sampler_.active()) return;
    hint_.hide();
    host_.showOverlay(Overlay::Rub, false);
    sampler_ = speed_.measure(rubbing_);
}

void Rub::listenForStrokes() {
    rubbing_.on(tool_, Pointer::Move, [this](PointerEvent&) { stroke(); });
}

void Rub::stroke() {
    if (std::abs(speed_.perFrame().y) > slowestStroke) {
        for (engine::Clip* clip : {&food_, &bar_, &tool_}) clip->nextFrame();
    }
    if (food_.frame() == doneFrame) return end();
    if (keptInside(tool_.position()) != tool_.position()) pauseAtEdge();
}

void Rub::pauseAtEdge() {
    drag_.cancel();
    tool_.moveTo(keptInside(tool_.position()));
    rubbing_.off(tool_, Pointer::Move);
    rubbing_.on(services_.stage.root(), Pointer::Move, [this](PointerEvent&) {
        if (keptInside(pointer()) != pointer()) return;
        rubbing_.off(services_.stage.root(), Pointer::Move);
        drag_ = rubbing_.drag(tool_);
        listenForStrokes();
    });
}

void Rub::end() {
    rubbing_.clear();
    host_.hideOverlay();
    tool_.hide();
    scope_.after(admireMs, [this] {
        bar_.hide();
        finish(rubEndMs);
    });
}

engine::Point Rub::pointer() const {
    return view_.fromStage(services_.stage.input().position());
}

}  // namespace recipes
