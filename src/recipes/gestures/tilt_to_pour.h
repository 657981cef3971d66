#pragma once

#include "device/device.h"
#include "engine/scope.h"

namespace recipes {

/// Tilting the device tips a parked vessel. Levelling it before the vessel is over takes the turn back.
class TiltToPour {
public:
    struct Handlers {
        engine::Action tipping;
        engine::Action levelled;
        /// The vessel is over, and the gesture has ended.
        engine::Action poured;
    };

    TiltToPour(engine::Scope& owner, device::Device& device) : scope_(owner), device_(device) {}

    void start(engine::Node& vessel, Handlers handlers);

private:
    void read(engine::Node& vessel, double x);

    engine::Scope scope_;
    device::Device& device_;
    Handlers handlers_;
    engine::Task turn_;
};

}  // namespace recipes
