#pragma once

#include "serving/floor/counter.h"
#include "serving/floor/hand.h"
#include "serving/floor/sauce_machine.h"
#include "serving/floor/soft_serve.h"
#include "serving/floor/topping_tray.h"

namespace serving {

/// Where the work is done: the machines, the customers, and the hand that goes between them.
class Floor {
public:
    /// Shows what the level has unlocked. Nothing answers before `open`.
    Floor(Shop& shop, engine::Scope& parent);

    void open();
    /// Ends the work for good, and leaves the picture standing.
    void close();

    bool frozen() const { return scope_.paused(); }
    void setFrozen(bool frozen);

private:
    bool place(const Held& held);
    void throwAway();

    Shop& shop_;
    engine::Scope scope_;
    Hand hand_;
    SoftServe softServe_;
    SauceMachine sauceMachine_;
    ToppingTray tray_;
    Counter counter_;
};

}  // namespace serving
