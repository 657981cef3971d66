#pragma once

#include "recipes/steps/creams/cream_machine.h"

namespace recipes {

/// The cream machine of the brownie and cupcake recipes: each press is started by a tap of its own, and the
/// selectors glow and pulse. The hint hand shows only the carry back to the tray.
class CupMachine final : public CreamMachine {
public:
    CupMachine(StepHost& host, const Data& data) : CreamMachine(host, data, "") {}

private:
    engine::Clip& selector(int slot) const override { return machine_.clip(engine::numbered("cr", slot)); }
    void armControls() override;
    void pulse(double elapsedMs);
};

}  // namespace recipes
