/*
 * Turns a vessel as the device tilts: each reading may start the turn or take it back, and the
 * overlay shows whenever no turn is under way.
 */
#include "recipes/gestures/tilt_to_pour.h"

#include <utility>

#include "device/device.h"

namespace recipes {
namespace {

constexpr double leastTilt = 0.3;
constexpr double mostTilt = 0.7;
constexpr double pouringAngle = -60;
constexpr double turnMs = 1000;

}  // namespace

void TiltToPour::start(engine::Node& vessel, engine::Action poured) {
    scope_.clear();
    poured_ = std::move(poured);
    host_.showOverlay(Overlay::Tilt);
    scope_.listen(host_.services().device.accelerated,
                  [this, &vessel](const device::Acceleration& g) { read(vessel, g.x); });
}

void TiltToPour::read(engine::Node& vessel, double x) {
    // A reading of 0.5 starts the turn and 0.2 takes it back; exactly 0.3 does neither.
    if (!turn_.active() && x > leastTilt && x < mostTilt) {
        turn_ = scope_.tween(vessel, {.rotation = pouringAngle, .ms = turnMs}, [this] {
            scope_.clear();
            // Emptying the member before the call lets the action start another pour.
            std::exchange(poured_, {})();
        });
        host_.hideOverlay();
    } else if (turn_.active() && x < leastTilt) {
        turn_.cancel();
        scope_.tween(vessel, {.rotation = 0, .ms = turnMs});
        host_.showOverlay(Overlay::Tilt);
    }
}

}  // namespace recipes
