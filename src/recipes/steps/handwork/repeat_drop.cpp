#include "recipes/steps/handwork/repeat_drop.h"

namespace recipes {
namespace {

constexpr Slide targetEntrance{"bowl", {500, 500}};
constexpr Slide itemEntrance{"item1", {1060, 540}};
constexpr double hintHeight = 100;
constexpr int usedFrame = 2;
constexpr engine::Point returnOffset{0, -80};
constexpr double endMs = 1000;

}  // namespace

RepeatDrop::RepeatDrop(StepHost& host, const Data& data)
    : Step(host, data.clip), target_(view_.clip("bowl")), item_(view_.clip("item1")) {
    slideIn({targetEntrance, itemEntrance},
            [this] { arm(item_, hintHeight, play::Glow::None, [this] { takeItem(); }); });
    scope_.onCall(target_, "again", [this] {
        hint_.showAbove(target_, hintHeight);
        carrier_.carry(item_, [this] { drop(); });
    });
    scope_.onCall(target_, "done", [this] { putBack(); });
}

void RepeatDrop::takeItem() {
    hint_.showAbove(target_, hintHeight);
    carrier_.pickUp(item_, [this] { drop(); });
}

void RepeatDrop::drop() {
    if (!item_.overlaps(target_.child("bowlhit"))) return;
    handOver();
    target_.play();
}

void RepeatDrop::putBack() {
    item_.gotoAndStop(usedFrame);
    carrier_.showAgainAt(target_.position() + returnOffset);
    carrier_.sendHome([this] { finish(endMs); });
}

}  // namespace recipes
