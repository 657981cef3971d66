/*
 * Turns acceleration readings into shakes, with two flags that carry each half over from one
 * reading to the next.
 */
#include "recipes/gestures/shakes.h"

#include <utility>

namespace recipes {
namespace {

constexpr double threshold = 0.2;

}  // namespace

void Shakes::start(engine::Action shaken) {
    // Dropping the old listener first keeps a second start from reporting each shake twice.
    stop();
    scope_.listen(device_.accelerated, [this, shaken = std::move(shaken)](const device::Acceleration& g) {
        if (completes(g)) shaken();
    });
}

bool Shakes::completes(const device::Acceleration& g) {
    forth_ = forth_ || g.x > threshold || g.y < threshold || g.z < threshold;
    back_ = back_ || g.x < -threshold || g.y < -threshold || g.z < -threshold;
    if (!forth_ || !back_) return false;
    forth_ = back_ = false;
    return true;
}

}  // namespace recipes
