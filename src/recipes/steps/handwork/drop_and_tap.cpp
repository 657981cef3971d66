#include "recipes/steps/handwork/drop_and_tap.h"

namespace recipes {
namespace {

constexpr Slide boardEntrance{"bowl", {560, 580}};
constexpr Slide dropAndTapItemEntrance{"item1", {1070, 510}};
constexpr double dropAndTapItemHintHeight = 150;

}  // namespace

DropAndTap::DropAndTap(StepHost& host, const Data& data)
    : TappingStep(host, data.clip), board_(view_.child("bowl")), item_(view_.child("item1")) {
    slideIn({boardEntrance, dropAndTapItemEntrance},
            [this] { arm(item_, dropAndTapItemHintHeight, play::Glow::OnHover, [this] { takeItem(); }); });
}

void DropAndTap::takeItem() {
    hint_.showAbove(board_);
    carrier_.pickUp(item_, [this] { drop(); });
}

void DropAndTap::drop() {
    if (!item_.overlaps(board_)) return;
    handOver();
    engine::Clip& food = board_.clip("cake");
    food.nextFrame();
    tapToAdvance(board_, food, Overlay::TapWaffle);
}

}  // namespace recipes
