#pragma once

#include <optional>

#include "serving/floor/hand.h"
#include "serving/floor/selector.h"
#include "serving/floor/soft_serve.h"

namespace serving {

/// Holds one ice cream, and pours the chosen sauce over it.
class SauceMachine {
public:
    SauceMachine(const Shop& shop, engine::Scope& parent, Hand& hand, const SoftServe& softServe);

    void open();
    bool accept(const Held& held);

    /// The kind poured last since `forgetSauce`; 0 for none.
    int lastSauce() const { return lastSauce_; }
    void forgetSauce() { lastSauce_ = 0; }

private:
    void pour();
    void takeIceCream();
    void showOccupied(bool occupied) const;
    void wipePours() const;
    engine::Clip& pourOf(int kind) const;

    const Shop& shop_;
    engine::Scope scope_;
    Hand& hand_;
    const SoftServe& softServe_;
    engine::Clip& machine_;
    Selector sauces_;
    std::optional<IceCream> inside_;
    int lastSauce_ = 0;
};

}  // namespace serving
