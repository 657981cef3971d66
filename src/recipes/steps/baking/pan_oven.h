#pragma once

#include "recipes/gestures/tilt_to_pour.h"
#include "recipes/steps/baking/oven_step.h"

namespace recipes {

/// Batter is poured into an oven with a lid, and bakes there. It takes a tap only where the hint hand asks for one.
class PanOven final : public OvenStep {
public:
    struct Data {
        std::string_view clip;
        Entrance entrance;
    };

    PanOven(StepHost& host, const Data& data);

private:
    void onItemDropped() override;
    void pour();
    void returnJug();
    void bake();

    const Data& data_;
    TiltToPour tilt_;
};

}  // namespace recipes
