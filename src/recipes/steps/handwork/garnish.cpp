#include "recipes/steps/handwork/garnish.h"

namespace recipes {
namespace {

constexpr int cups = 4;
constexpr double garnishHintHeight = 150;
constexpr double garnishEndMs = 1000;

}  // namespace

Garnish::Garnish(StepHost& host, const Data& data) : Step(host, data.clip) {
    scope_.after(0, [this] { offerFruit(); });
    scope_.onCall(view_, "filled", [this] {
        if (++garnished_ < cups) return offerFruit();
        finish(garnishEndMs);
    });
}

/// The hint ends up over the last fruit that is left.
void Garnish::offerFruit() {
    for (int number = 1; number <= cups; ++number) {
        engine::Clip& fruit = view_.clip(engine::numbered("item", number));
        if (fruit.visible()) arm(fruit, garnishHintHeight, play::Glow::Lingers, [this, &fruit] { take(fruit); });
    }
}

void Garnish::take(engine::Clip& fruit) {
    playSound("btpress");
    for (int number = 1; number <= cups; ++number) {
        if (isFree(number)) hint_.showAbove(cup(number), garnishHintHeight);
    }
    carrier_.pickUp(fruit, [this, &fruit] { drop(fruit); });
}

void Garnish::drop(const engine::Clip& fruit) {
    const int number = play::firstFreeTarget(fruit, view_, "cup", cups, [this](int n) { return isFree(n); });
    if (number == 0) return;
    playSound("scratch");
    handOver();
    engine::Clip& fill = cup(number).clip("c");
    fill.gotoAndPlay(2);
    fill.clip("mc").gotoAndStop(fruit.frame());
}

bool Garnish::isFree(int number) const {
    return cup(number).clip("c").frame() == 1;
}

engine::Node& Garnish::cup(int number) const {
    return view_.child(engine::numbered("cup", number));
}

}  // namespace recipes
