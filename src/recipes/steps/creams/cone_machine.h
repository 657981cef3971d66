#pragma once

#include "recipes/steps/creams/cream_machine.h"

namespace recipes {

/// The cream machine of the cone recipes: a lamp shows that a press is ready, one OK button starts all that are,
/// and the hint hand leads the way.
class ConeMachine final : public CreamMachine {
public:
    ConeMachine(StepHost& host, const Data& data) : CreamMachine(host, data, "c") {}

private:
    static constexpr Hint atFirstCone{{945, 284}, 90};

    engine::Clip& selector(int slot) const override { return press(slot).clip(engine::numbered("cr", slot)); }
    engine::Clip& lamp(int slot) const { return press(slot).clip(engine::numbered("li", slot)); }
    engine::Clip& okButton() const { return machine_.clip("pressok"); }

    void armControls() override;
    void lifted(Origin from) override;
    void slotTaken(int slot, Origin from) override;
    void slotFilled(int slot) override;
    void slotEmptied(int slot) override;

    void chooseFlavour(int slot);
    void startReadyPresses();
    void setLamp(int slot, int look);
    void updateHalo();
};

}  // namespace recipes
