#pragma once

#include "serving/shop.h"

namespace serving {

/// What comes before play: the day panel, perhaps an ad, and the new-item and instruction panels of the level.
class Briefing {
public:
    struct Exits {
        engine::Action play;
        engine::Action buyTime;
    };

    Briefing(const Shop& shop, engine::Scope& parent, Exits exits);

    void show();

private:
    void leaveDayPanel();
    void leaveForTimeShop();
    void showNewItem();
    void showInstructions();

    const Shop& shop_;
    engine::Scope scope_;
    /// The day panel takes one decision only.
    engine::Scope dayButtons_;
    Exits exits_;
    engine::Node& dayPanel_;
};

}  // namespace serving
