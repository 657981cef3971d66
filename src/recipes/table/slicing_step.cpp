/*
 * Runs a round for each chocolate bar: bringNext slides it in, a cut lands in chop, and chop's
 * timer calls sendAway, whose tween starts the next. The marker is also the state that lets a cut
 * through, so chop hides it at once and bringNext shows it only when the slide has ended.
 */
#include "recipes/table/slicing_step.h"

namespace recipes::table {
namespace {

constexpr int bars = 5;
constexpr double entryX = -200;
constexpr double barPerChocolateCut = 100;
constexpr double chopMs = 1000;

}  // namespace

SlicingStep::SlicingStep(TableHost& host)
    : TableStep(host, "recipes/table/cutting#slicing_step"),
      chocolate_(view_.clip("cheese_mc")),
      marker_(view_.child("arrow_mc")),
      placeX_(chocolate_.x()),
      progress_(scope_, bar_),
      cutting_(scope_, view_, chocolate_) {
    chocolate_.setX(entryX);
    whenReady([this] {
        // The marker shows exactly while a whole bar lies in its place.
        cutting_.start({.ready = [this] { return marker_.visible(); }, .cut = [this] { chop(); }});
        bringNext();
    });
}

void SlicingStep::bringNext() {
    chocolate_.gotoAndStop(1);
    chocolate_.setX(entryX);
    scope_.tween(chocolate_, {.x = placeX_, .ms = slideMs}, [this] { marker_.show(); });
}

void SlicingStep::chop() {
    playSound("powder");
    progress_.advance(barPerChocolateCut);
    chocolate_.play();
    marker_.hide();
    scope_.after(chopMs, [this] { sendAway(); });
}

void SlicingStep::sendAway() {
    // Fixed before the slide, so the fifth bar, at 5 == 5, brings no other and sets off the end.
    const bool last = ++chopped_ == bars;
    scenery_.tween(chocolate_, {.x = offStageX, .ms = slideMs}, [this, last] {
        view_.clip("bowl_mc").nextFrame();
        if (!last) bringNext();
    });
    if (last) progress_.complete([this] { finish(SlidingBar::lingerMs); });
}

}  // namespace recipes::table
