#pragma once

#include "recipes/step.h"

namespace recipes {

/// What all ovens share: the entrance, the first opening, carrying `item1` to the oven, and the countdown.
/// The clip `ovan` calls "opened", "closed" and "finished" at its stops.
class OvenStep : public Step {
public:
    struct Entrance {
        double delayMs = 0;
        bool fliesIn = true;
        /// From the oven's appearing to the item's.
        double readyMs = 2000;
        double zoomMs = 1000;
        bool hidesButtons = true;
        /// Offset of the hint hand from the oven.
        engine::Point doorHint{50, -100};
        double itemHintHeight = 200;
        play::Glow glow = play::Glow::None;
    };

protected:
    /// Where the hint hand points into the oven.
    static constexpr engine::Point insideHint{-10, -100};

    OvenStep(StepHost& host, std::string_view document, const Entrance& entrance);

    /// The item was dropped on the open oven.
    virtual void onItemDropped() = 0;

    /// Lets one tap on a child of the oven hide the hint hand and do `action`.
    void onTap(std::string_view target, engine::Action action);
    void playOnAtTap(std::string_view target);
    /// Counts down in `digits`, with the props blocked, and then stops every effect. `display` is dark until the
    /// first tick.
    void countDown(engine::Node& display, engine::TextField& digits, engine::Action done);

    engine::Clip& oven_;
    engine::Clip& item_;

private:
    void showOven();
    void showItem();
    void offerItem();
    void dropItem();

    const Entrance& entrance_;
    engine::Task countdown_;
};

}  // namespace recipes
