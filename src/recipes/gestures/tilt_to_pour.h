#pragma once

#include "engine/scope.h"
#include "recipes/step_host.h"

namespace recipes {

/// Tilting the device tips a parked vessel. Levelling it before the vessel is over takes the turn back.
class TiltToPour {
public:
    TiltToPour(engine::Scope& owner, StepHost& host) : scope_(owner), host_(host) {}

    /// The overlay asks for the tilt whenever the vessel is not turning. `poured` runs once it is over.
    void start(engine::Node& vessel, engine::Action poured);

private:
    void read(engine::Node& vessel, double x);

    engine::Scope scope_;
    StepHost& host_;
    engine::Action poured_;
    engine::Task turn_;
};

}  // namespace recipes
