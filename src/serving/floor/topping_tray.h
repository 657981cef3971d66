#pragma once

#include <optional>
#include <vector>

#include "serving/floor/hand.h"

namespace serving {

/// The holes in which ice creams stand, and the bowls of nuts and fruit that are dropped on them there.
class ToppingTray {
public:
    ToppingTray(const Shop& shop, engine::Scope& parent, Hand& hand);

    /// The bowls come to life with the first ice cream that it takes.
    bool accept(const Held& held);

private:
    struct Hole {
        engine::Node& dropArea;
        engine::Node& picture;
        std::optional<IceCream> iceCream;
    };

    void showBowls() const;
    void openBowls();
    void openBowl(engine::Node& bowl, engine::Node& portion, int IceCream::*layer, int kind);
    void takeIceCream(Hole& hole);

    const Shop& shop_;
    engine::Scope scope_;
    Hand& hand_;
    std::vector<Hole> holes_;
};

}  // namespace serving
