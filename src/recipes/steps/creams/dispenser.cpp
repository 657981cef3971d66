#include "recipes/steps/creams/dispenser.h"

namespace recipes {
namespace {

constexpr int dispenserCupCount = 4;
constexpr double pauseMs = 1000;
constexpr double hintAboveItem = 150;
constexpr double hintAboveCup = 200;
constexpr double dispenserEndDelayMs = 1000;

}  // namespace

Dispenser::Dispenser(StepHost& host, const Data& data)
    : Step(host, data.clip), data_(data), item_(view_.child("item1")) {
    host_.hideButtons();
    for (int number = 1; number <= dispenserCupCount; ++number) cup(number).clip("cr").gotoAndStop(number);
    scope_.onCall(view_, "delivered", [this] { deliver(); });
    scope_.onCall(view_, "filled", [this] { cupFilled(); });
    dispenseSoon();
}

int Dispenser::lastEmptyCup() const {
    int number = dispenserCupCount;
    while (number > 0 && !empty(number)) --number;
    return number;
}

void Dispenser::dispenseSoon() {
    scope_.after(pauseMs, [this] { view_.clip("de").gotoAndPlay(2); });
}

void Dispenser::deliver() {
    item_.moveTo(data_.deliveryPlace);
    item_.show();
    arm(item_, hintAboveItem, play::Glow::OnHover, [this] { take(); });
}

void Dispenser::take() {
    playSound("btpress");
    hint_.showAbove(cup(lastEmptyCup()), hintAboveCup);
    carrier_.carry(item_, [this] { release(); });
}

void Dispenser::release() {
    const int target =
        play::firstFreeTarget(item_, view_, "cup", dispenserCupCount, [this](int number) { return empty(number); });
    if (target == 0) return;
    playSound("btpress");
    handOver();
    cup(target).gotoAndPlay(2);
}

void Dispenser::cupFilled() {
    if (lastEmptyCup() == 0) return finish(dispenserEndDelayMs);
    dispenseSoon();
}

}  // namespace recipes
