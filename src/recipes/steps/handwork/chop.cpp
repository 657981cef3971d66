#include "recipes/steps/handwork/chop.h"

namespace recipes {
namespace {

constexpr double packHintHeight = 100;
constexpr engine::Point boardHint{640, 100};
constexpr engine::Tween knifeReturn{.to = engine::Point{957, 610}, .ms = 1000};
constexpr double chopEndMs = 1000;

}  // namespace

Chop::Chop(StepHost& host, const Data& data)
    : Step(host, data.clip),
      board_(view_.clip("bowl")),
      pack_(view_.clip("biscuits")),
      knife_(view_.child("knif")),
      hand_(view_.clip("hand_mc")) {
    scope_.after(0, [this] { offerPack(); });
    scope_.onCall(board_, "landed", [this] { takeKnife(); });
    scope_.onCall(board_, "chopped", [this] { putKnifeBack(); });
}

void Chop::offerPack() {
    hand_.gotoAndStop("near");
    arm(pack_, packHintHeight, play::Glow::None, [this] {
        playSound("btpress");
        hint_.hide();
        pack_.nextFrame();
        board_.playOn();
    });
}

void Chop::takeKnife() {
    host_.showOverlay(Overlay::Chop, false);
    hand_.gotoAndStop("far");
    hint_.showAt(boardHint);
    carrier_.pickUp(knife_, [this] { dropKnife(); });
}

void Chop::dropKnife() {
    if (!knife_.overlaps(board_.child("bowlhit"))) return;
    host_.hideOverlay();
    handOver();
    board_.playOn();
}

void Chop::putKnifeBack() {
    knife_.show();
    scope_.tween(knife_, knifeReturn, [this] {
        play::showShadow(knife_, true);
        if (!board_.atEnd()) return offerPack();
        finish(chopEndMs);
    });
}

}  // namespace recipes
