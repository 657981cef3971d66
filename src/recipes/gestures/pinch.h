#pragma once

#include <utility>

#include "device/device.h"
#include "engine/scope.h"

namespace recipes {

/// Waits for one two-finger zoom gesture, of any size and anywhere.
class Pinch {
public:
    Pinch(engine::Scope& owner, device::Device& device) : scope_(owner), device_(device) {}

    void start(engine::Action pinched) {
        scope_.listen(device_.zoomed, [this, pinched = std::move(pinched)] {
            scope_.clear();
            pinched();
        });
    }

private:
    engine::Scope scope_;
    device::Device& device_;
};

}  // namespace recipes
