#pragma once

#include "recipes/steps/baking/oven_step.h"

namespace recipes {

/// A tray goes into the oven, bakes, and comes out again.
class TrayOven final : public OvenStep {
public:
    /// Offsets of the hint hand from the oven.
    struct Hints {
        engine::Point closeOnTray{-180, -150};
        engine::Point switchOn{180, -30};
        engine::Point switchOff{180, -30};
        engine::Point reopen{50, -50};
    };

    struct Data {
        std::string_view clip;
        Entrance entrance;
        /// Without one, closing the door starts the baking, and the step ends with the door open.
        bool hasSwitch = true;
        Hints hints;
        /// How much larger the baked tray is in the hand.
        double growth = 0.2;
        /// From the last closing of the door to the input blocker.
        double openMs = 500;
    };

    TrayOven(StepHost& host, const Data& data);

private:
    void onItemDropped() override;
    void offerSwitch();
    void bake();
    void onBaked();
    void flipSwitch(bool on);
    void offerBakedTray();
    void dropBakedTray(engine::Node& tray);

    const Data& data_;
};

}  // namespace recipes
