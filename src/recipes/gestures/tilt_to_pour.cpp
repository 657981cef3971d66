#include "recipes/gestures/tilt_to_pour.h"

#include <utility>

namespace recipes {
namespace {

constexpr double leastTilt = 0.3;
constexpr double mostTilt = 0.7;
constexpr double pouringAngle = -60;
constexpr double turnMs = 1000;

}  // namespace

void TiltToPour::start(engine::Node& vessel, Handlers handlers) {
    scope_.clear();
    handlers_ = std::move(handlers);
    scope_.listen(device_.accelerated, [this, &vessel](const device::Acceleration& g) { read(vessel, g.x); });
}

void TiltToPour::read(engine::Node& vessel, double x) {
    if (!turn_.active() && x > leastTilt && x < mostTilt) {
        turn_ = scope_.tween(vessel, {.rotation = pouringAngle, .ms = turnMs}, [this] {
            scope_.clear();
            std::exchange(handlers_, {}).poured();
        });
        handlers_.tipping();
    } else if (turn_.active() && x < leastTilt) {
        turn_.cancel();
        scope_.tween(vessel, {.rotation = 0, .ms = turnMs});
        handlers_.levelled();
    }
}

}  // namespace recipes
