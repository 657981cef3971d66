#include "recipes/steps/creams/topping.h"

#include "recipes/cream_index.h"

namespace recipes {
namespace {

constexpr double toppingStartDelayMs = 2000;
constexpr double flyInMs = 2000;
constexpr double returnMs = 700;
constexpr double pouringRotation = -130;
constexpr engine::Tween nextSlide{.x = 640, .ms = 2000};
constexpr engine::Tween toolFade{.alpha = 0, .ms = 1000};
constexpr double toppingEndDelayMs = 1000;

}  // namespace

Topping::Topping(StepHost& host, const Data& data)
    : Step(host, data.clip), data_(data), next_(view_.child("nxt_btn1")) {
    host_.showButtons();
    for (int number = 1; int cream : host_.choices().creams) cup(number++).clip("cream").gotoAndStop(cream);
    scope_.onCall(view_, "used", [this] { returnTool(); });
    scope_.after(toppingStartDelayMs, [this] { flyToolsIn(); });
}

void Topping::flyToolsIn() {
    for (int number = 1; engine::Point home : data_.toolHomes)
        scope_.tween(tool(number++), {.to = home, .ms = flyInMs});
    scope_.after(flyInMs, [this] { offerTools(); });
}

void Topping::offerTools() {
    for (int number = 1; number <= count; ++number) {
        carrier_.offer(tool(number), play::Glow::None, [this, number] { take(number); });
    }
}

void Topping::take(int number) {
    inHand_ = number;
    // Heard on the stage, because Next may lie over the tool.
    carrier_.pickUp(
        tool(number), [this] { release(); }, play::Carrier::Over::Anywhere);
    tool(number).setRotation(pouringRotation);
    next_.raise();
}

void Topping::release() {
    for (int number = 1; number <= count; ++number) {
        if (cup(number).child("hh").overlaps(tool(inHand_).child("hit"))) return top(number);
    }
}

void Topping::top(int number) {
    carrier_.putAway();
    const int press = pressOf(cup(number).clip("cream").frame());
    // On the scenery: a topping that is under way when Next is clicked still counts.
    scenery_.onCall(cup(number), "used", [this, number, decoration = creamIndex(press, inHand_)] {
        host_.choices().decorations[number - 1] = decoration;
    });
    cup(number).gotoAndPlay(data_.startFrames[press - 1][inHand_ - 1]);
}

void Topping::returnTool() {
    tool(inHand_).setRotation(0);
    tool(inHand_).show();
    carrier_.sendHome([this] { offerTools(); }, returnMs);
    scope_.tween(next_, nextSlide);
    scope_.onClick(next_, [this] { confirm(); });
}

void Topping::confirm() {
    tool(inHand_).hide();
    for (int number = 1; number <= count; ++number) scenery_.tween(tool(number), toolFade);
    finish(toppingEndDelayMs);
}

}  // namespace recipes
