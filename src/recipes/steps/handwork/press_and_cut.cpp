#include "recipes/steps/handwork/press_and_cut.h"

namespace recipes {
namespace {

constexpr int spots = 6;
constexpr double pressAndCutItemHintHeight = 150;
constexpr double boxHintHeight = 200;
constexpr engine::Tween cutterToRest{.to = engine::Point{943, 518}, .ms = 1000};
constexpr double pressAndCutEndMs = 1000;

}  // namespace

PressAndCut::PressAndCut(StepHost& host, const Data& data)
    : Step(host, data.clip), box_(view_.clip("box")), crumbs_(view_.child("item1")), cutter_(view_.child("item2")) {
    scope_.after(0, [this] { offer(crumbs_, [this] { dropCrumbs(); }); });
    scope_.onCall(box_, "cut", [this] {
        if (cut_ == spots) return;
        carrier_.carry(cutter_, [this] { dropCutter(); });
        // Over the cutter, which the carrying has raised.
        hint_.showAbove(box_, boxHintHeight);
    });
}

void PressAndCut::offer(engine::Node& item, engine::Action released) {
    arm(item, pressAndCutItemHintHeight, play::Glow::OnHover, [this, &item, released = std::move(released)] {
        hint_.showAbove(box_, boxHintHeight);
        carrier_.pickUp(item, released);
    });
}

void PressAndCut::dropCrumbs() {
    if (!crumbs_.overlaps(box_)) return;
    handOver();
    box_.gotoAndStop("filled");
    hint_.showAbove(box_, boxHintHeight);
    scope_.onTap(box_.child("press_mc"), [this] { pressFlat(); });
}

void PressAndCut::pressFlat() {
    hint_.hide();
    box_.gotoAndStop("pressed");
    scope_.tween(cutter_, cutterToRest, [this] { offer(cutter_, [this] { dropCutter(); }); });
}

void PressAndCut::dropCutter() {
    const int number =
        play::firstFreeTarget(cutter_.child("hit"), box_, "c", spots, [this](int n) { return spot(n).frame() == 1; });
    if (number == 0) return;
    handOver();
    spot(number).gotoAndPlay(2);
    if (++cut_ < spots) return;
    scope_.tween(cutter_, cutterToRest, [this] {
        cutter_.show();
        play::showShadow(cutter_, true);
        finish(pressAndCutEndMs);
    });
}

engine::Clip& PressAndCut::spot(int number) const {
    return box_.clip(engine::numbered("c", number));
}

}  // namespace recipes
