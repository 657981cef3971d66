#include "recipes/steps/cup_machine.h"

namespace recipes {
namespace {

constexpr std::array pulseScales{1.01, 1.01, 1.01, 1.03};
constexpr double pulseMs = 1000;
constexpr double pulsePauseMs = 200;

}  // namespace

void CupMachine::armControls() {
    for (int slot = 1; slot <= count; ++slot) {
        selector(slot).setGlow(true);
        pulse(slot, 0);
        scope_.onPress(selector(slot), [this, slot] { turnSelector(slot); });
        scope_.onPress(press(slot), [this, slot] { fill(slot); });
    }
}

void CupMachine::pulse(int slot, double delayMs) {
    scenery_.tween(selector(slot),
                   {.scale = pulseScales[slot - 1], .ms = pulseMs, .delay = delayMs, .repeat = 1, .yoyo = true},
                   [this, slot] { pulse(slot, pulsePauseMs); });
}

}  // namespace recipes
