#pragma once

#include "device/device.h"
#include "engine/scope.h"

namespace recipes {

/// Counts shakes of the device. A shake has two halves, which need not come in one reading; a half that is left
/// over when the listening stops counts towards the next shake.
class Shakes {
public:
    Shakes(engine::Scope& owner, device::Device& device) : scope_(owner), device_(device) {}

    void start(engine::Action shaken);
    void stop() { scope_.clear(); }

private:
    bool completes(const device::Acceleration& g);

    engine::Scope scope_;
    device::Device& device_;
    bool forth_ = false;
    bool back_ = false;
};

}  // namespace recipes
