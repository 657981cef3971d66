#pragma once

#include <functional>

#include "serving/rules/ice_cream.h"
#include "serving/shop.h"

namespace serving {

/// An ice cream on its way.
struct Held {
    IceCream iceCream;
    /// Neither machine takes back what has been on the tray.
    bool fromTray = false;
    /// Its picture, whose box is what touches a target.
    engine::Node& node;
};

/// What the player carries. A cone or a topping is gone when let go; an ice cream stays in the hand until a
/// release places it. Releases count as `play::onLift` hears them, so that a miss places nothing.
class Hand {
public:
    /// `place` is asked at every release, and tells whether something took the ice cream.
    Hand(const Shop& shop, engine::Scope& parent, std::function<bool(const Held&)> place);

    /// Takes the place of an ice cream that is still held.
    void hold(const IceCream& iceCream, bool fromTray = false);
    /// Shows `thing` under the pointer until the next release. A held ice cream waits meanwhile.
    void carry(engine::Node& thing, engine::Action released);

private:
    engine::Node& picture_;
    std::function<bool(const Held&)> place_;
    engine::Scope holding_;
    engine::Scope carrying_;
};

}  // namespace serving
