#pragma once

#include <optional>

#include "serving/floor/hand.h"
#include "serving/floor/selector.h"

namespace serving {

/// The cone rack and the machine that fills a cone with cream.
class SoftServe {
public:
    SoftServe(const Shop& shop, engine::Scope& parent, Hand& hand);

    void open();
    /// Takes back a plain ice cream that touches it.
    bool accept(const Held& held);

    /// From the press on the flavour until the cream has flowed. No machine gives up an ice cream meanwhile.
    bool busy() const { return busy_; }
    /// An ice cream has been put somewhere else, and the player may go on at once.
    void unlock() { busy_ = false; }
    void dimLamp() const { lamp_.hide(); }

private:
    void takeCone();
    void standCone(int kind);
    void changeFlavour();
    void pullLever();
    void startFlow();
    void endFlow();
    void takeIceCream();
    void removeCream();
    void empty();
    engine::Clip& pourOf(int flavour) const;

    const Shop& shop_;
    engine::Scope scope_;
    Hand& hand_;
    engine::Clip& machine_;
    engine::Node& lamp_;
    Selector cones_;
    Selector flavours_;
    std::optional<int> cone_;
    /// The flavour that has flowed here, and that of an ice cream which was put back.
    std::optional<int> poured_;
    std::optional<int> putBack_;
    bool busy_ = false;
};

}  // namespace serving
