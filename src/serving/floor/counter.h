#pragma once

#include <array>

#include "serving/floor/hand.h"
#include "serving/rules/customers.h"

namespace serving {

/// Shows the customers at the counter, and takes what they pay.
class Counter {
public:
    Counter(Shop& shop, engine::Scope& parent);

    /// Customers start to come.
    void open();
    /// Serves the leftmost waiting customer whom the ice cream touches.
    bool accept(const Held& held);

private:
    void trySpawn();
    void serve(int slot, const IceCream& iceCream);
    void showPayment(int slot, int coins);
    void showWish(int slot) const;
    void showPatience(int slot);

    Shop& shop_;
    /// Keeps its beat through a pause, whose ticks bring nobody.
    engine::Scope arrivals_;
    engine::Scope scope_;
    Customers customers_;
    std::array<engine::Clip*, slotCount> pictures_{};
};

}  // namespace serving
