/*
 * Turns readings of the device's tilt into a pour that can be undone: a tilt turns the item, the
 * target and the bar then play on, and levelling rewinds both.
 */
#include "recipes/table/pouring.h"

#include "recipes/table/table_engine.h"

namespace recipes::table {
namespace {

constexpr double leastTilt = 0.5;
constexpr double mostTilt = 0.7;
constexpr double pouringAngle = -60;
constexpr double turnMs = 1000;

}  // namespace

void Pouring::start(engine::Node& item, engine::Point offset, engine::Action poured) {
    item.moveTo(target_.position() + offset);
    host_.showOverlay(Overlay::Tilt);
    scope_.listen(host_.services().device.accelerated,
                  [this, &item](const device::Acceleration& g) { read(item, g.x); });
    scope_.onCall(target_, "poured", [this, poured = std::move(poured)] {
        // An undo rewinds the target to the last frame of the pour before, which calls again.
        if (!flowing_) return;
        flowing_ = false;
        scope_.clear();
        poured();
    });
}

void Pouring::read(engine::Node& item, double x) {
    // A pour starts only between the limits, so 0.6 turns the item and 0.8 does not, but once it
    // flows only a reading below 0.5 matters. Levelling during the turn takes effect after
    // begin().
    if (flowing_) {
        if (x < leastTilt) undo(item);
    } else if (x > leastTilt && x < mostTilt && !turn_.active()) {
        host_.hideOverlay();
        turn_ = scope_.tween(item, {.rotation = pouringAngle, .ms = turnMs}, [this, &item] { begin(item); });
    }
}

void Pouring::begin(engine::Node& item) {
    item.hide();
    flowing_ = true;
    // Both clips may stand partway from earlier pours; going back to these frames undoes this pour
    // alone.
    barFrameBefore_ = bar_.frame();
    targetFrameBefore_ = target_.frame();
    target_.raise();
    bar_.playOn();
    target_.playOn();
}

void Pouring::undo(engine::Node& item) {
    flowing_ = false;
    item.show();
    item.raise();
    scope_.tween(item, {.rotation = 0, .ms = turnMs});
    host_.showOverlay(Overlay::Tilt);
    target_.gotoAndStop(targetFrameBefore_);
    bar_.gotoAndStop(barFrameBefore_);
}

}  // namespace recipes::table
