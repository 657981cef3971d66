/*
 * Lets the player take the knife with a tap and cut the butter with long presses, which HoldToCut
 * recognises. Each cut moves the bar, the butter and the marker on by one. When the butter clip is
 * at its end, the knife goes to its rack, the bar completes and the step finishes.
 */
#include "recipes/table/knife_step.h"

namespace recipes::table {
namespace {

constexpr double knifeHintHeight = 50;
constexpr double cuttingDelayMs = 100;
constexpr double barPerButterCut = 140;
constexpr double sliceWidth = 55;
constexpr double putAwayDelayMs = 400;
constexpr engine::Point knifeRack{1135, 247};
/// The held knife is drawn aslant; this levels it.
constexpr double rackAngle = 24;
constexpr double rackScale = 0.8;

}  // namespace

KnifeStep::KnifeStep(TableHost& host)
    : TableStep(host, "recipes/table/cutting#knife_step"),
      knife_(view_.clip("knife_mc")),
      butter_(view_.clip("cheese_mc")),
      marker_(view_.child("arrow_mc")),
      progress_(scope_, bar_),
      cutting_(scope_, view_, butter_) {
    whenReady([this] {
        hint_.showAbove(knife_, knifeHintHeight);
        scope_.onTap(knife_, [this] { takeKnife(); });
    });
}

void KnifeStep::takeKnife() {
    hint_.hide();
    knife_.gotoAndStop(look::held);
    carrier_.carry(knife_, {});
    scope_.after(cuttingDelayMs, [this] {
        marker_.show();
        cutting_.start({.cut = [this] { cut(); }});
    });
}

void KnifeStep::cut() {
    playSound("cut1");
    progress_.advance(barPerButterCut);
    knife_.clip("stroke").gotoAndPlay(2);
    butter_.nextFrame();
    marker_.setX(marker_.x() - sliceWidth);
    // The length of the clip sets the number of cuts: five frames from the first make four.
    if (!butter_.atEnd()) return;
    marker_.hide();
    // Stopped at once, so a press during the 400 ms before the knife is put away cuts nothing.
    cutting_.stop();
    scope_.after(putAwayDelayMs, [this] { putKnifeAway(); });
}

void KnifeStep::putKnifeAway() {
    // The carrier has to release the knife first, or it would compete with the tween for its
    // position.
    carrier_.letGo();
    scope_.tween(knife_, {.to = knifeRack, .scale = rackScale, .rotation = rackAngle, .ms = slideMs}, [this] {
        progress_.complete([this] {
            scenery_.tween(butter_, {.x = offStageX, .ms = slideMs});
            finish(SlidingBar::lingerMs);
        });
    });
}

}  // namespace recipes::table
