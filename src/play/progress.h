#pragma once

#include "device/store.h"

namespace play {

/// The progress store "levels": the serving game's state, and which cone recipes are unlocked.
class Progress {
public:
    explicit Progress(device::Stores& stores) : store_(stores.open("levels")) {}

    /// Cone recipe 1 always is.
    bool unlocked(int coneRecipe) const;
    /// Writes all three locks, and flushes.
    void unlock(int coneRecipe);

    /// The serving game keeps its keys here.
    device::Store& store() const { return store_; }

private:
    device::Store& store_;
};

}  // namespace play
