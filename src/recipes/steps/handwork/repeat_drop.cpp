#include "recipes/steps/handwork/repeat_drop.h"

namespace recipes {
namespace {

constexpr Slide targetEntrance{"bowl", {500, 500}};
constexpr Slide repeatDropItemEntrance{"item1", {1060, 540}};
constexpr double repeatDropHintHeight = 100;
constexpr int usedFrame = 2;
constexpr engine::Point repeatDropReturnOffset{0, -80};
constexpr double repeatDropEndMs = 1000;

}  // namespace

RepeatDrop::RepeatDrop(StepHost& host, const Data& data)
    : Step(host, data.clip), target_(view_.clip("bowl")), item_(view_.clip("item1")) {
    slideIn({targetEntrance, repeatDropItemEntrance},
            [this] { arm(item_, repeatDropHintHeight, play::Glow::None, [this] { takeItem(); }); });
    scope_.onCall(target_, "again", [this] {
        hint_.showAbove(target_, repeatDropHintHeight);
        carrier_.carry(item_, [this] { drop(); });
    });
    scope_.onCall(target_, "done", [this] { putBack(); });
}

void RepeatDrop::takeItem() {
    hint_.showAbove(target_, repeatDropHintHeight);
    carrier_.pickUp(item_, [this] { drop(); });
}

void RepeatDrop::drop() {
    if (!item_.overlaps(target_.child("bowlhit"))) return;
    handOver();
    target_.play();
}

void RepeatDrop::putBack() {
    item_.gotoAndStop(usedFrame);
    carrier_.showAgainAt(target_.position() + repeatDropReturnOffset);
    carrier_.sendHome([this] { finish(repeatDropEndMs); });
}

}  // namespace recipes
