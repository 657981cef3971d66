#include "recipes/steps/creams/cup_machine.h"

#include <algorithm>
#include <cmath>

namespace recipes {
namespace {

constexpr std::array pulseGrowths{0.01, 0.01, 0.01, 0.03};
constexpr double swellMs = 1000;
constexpr double pulsePauseMs = 200;
/// A third of a unit across a selector. Finer steps would only keep the waiting screen busy redrawing.
constexpr double scaleStep = 0.0025;

}  // namespace

void CupMachine::armControls() {
    for (int slot = 1; slot <= count; ++slot) {
        selector(slot).setGlow(true);
        scope_.onPress(selector(slot), [this, slot] { selector(slot).cycle(); });
        scope_.onPress(press(slot), [this, slot] { fill(slot); });
    }
    scenery_.eachFrame([this, frames = 0]() mutable { pulse(++frames * engine::frameMs); });
}

void CupMachine::pulse(double elapsedMs) {
    const double sinceRestMs = std::fmod(elapsedMs, 2 * swellMs + pulsePauseMs);
    const double swell = std::max(0.0, 1 - std::abs(sinceRestMs / swellMs - 1));
    for (int slot = 1; const double growth : pulseGrowths) {
        selector(slot++).setScale(1 + std::round(growth * swell / scaleStep) * scaleStep);
    }
}

}  // namespace recipes
