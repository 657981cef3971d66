#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "recipes/step_host.h"

namespace recipes::table {

/// Tilting the device turns a parked item over, and then its target plays the pour up to the call `poured`.
/// Levelling the device before that undoes the whole pour.
class Pouring {
public:
    Pouring(engine::Scope& owner, StepHost& host, engine::Clip& target, engine::Clip& bar)
        : scope_(owner), host_(host), target_(target), bar_(bar) {}

    /// Parks the item at `offset` from the target. It is hidden when `poured` runs.
    void start(engine::Node& item, engine::Point offset, engine::Action poured);

private:
    void read(engine::Node& item, double x);
    void begin(engine::Node& item);
    void undo(engine::Node& item);

    engine::Scope scope_;
    StepHost& host_;
    engine::Clip& target_;
    engine::Clip& bar_;
    engine::Task turn_;
    bool flowing_ = false;
    int targetFrameBefore_ = 1;
    int barFrameBefore_ = 1;
};

}  // namespace recipes::table
