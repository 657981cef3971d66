#pragma once

#include <cstddef>

#include "recipes/gestures/pinch.h"
#include "recipes/gestures/shakes.h"
#include "recipes/gestures/tilt_to_pour.h"
#include "recipes/steps/bowls/bowl_actions.h"

namespace recipes {

/// Things go into a bowl and are mixed: a list of actions, each of which begins when the one before is done.
class Bowl : public Step {
public:
    struct Data {
        std::string_view clip;
        std::string_view firstBowl = "bowl";
        /// How far the hint hand stands above an armed item.
        double hintHeight = 100;
        play::Glow glow = play::Glow::OnHover;
        // From the bowl's origin: the hint hand while an item is carried, a parked item, and a used one as it sets
        // off home.
        engine::Point hint{150, -100};
        engine::Point parked{150, -100};
        engine::Point back{120, -80};
        std::vector<bowl::Action> actions;
    };

    Bowl(StepHost& host, const Data& data);

private:
    /// Begins the next action, or ends the step.
    void proceed();
    engine::Action proceeding() {
        return [this] { proceed(); };
    }

    // Props and items (bowl.cpp).
    void begin(const bowl::Intro& intro);
    void begin(const bowl::Swap& swap);
    void begin(const bowl::Pause& pause);
    void begin(const bowl::Pour& pour);
    void begin(const bowl::Shake& shake);
    void bringIn(const bowl::Swap& swap);
    void offerToPour(const bowl::Pour& pour);
    void awaitTilt(const bowl::Pour& pour);
    void awaitPinch();
    /// Arms `item` until it has been dropped on the bowl.
    void offerForBowl(engine::Node& item, const engine::Action& landed);
    /// Carries `item`, which flies home if it is released anywhere but over `target`.
    void carryTo(engine::Node& item, engine::Node& target, engine::Action landed, engine::Action missed);
    /// The bowl's own timeline takes over from the item.
    void playInPlaceOf(engine::Node& item);
    /// At the bowl's call "used" the item shows again and flies home.
    void awaitReturn(engine::Clip& item, int look, engine::Action home);

    // Eggs (bowl_eggs.cpp).
    void begin(const bowl::KnockEggs& eggs);
    void begin(const bowl::DropEggs& eggs);
    void offerCarton(engine::Node& carton);
    void takeEgg(engine::Node& carton, engine::Node& egg);
    /// The next egg rolls into a gap that is nearer the middle, where the hint hand points.
    void closeGap(engine::Node& carton, engine::Point gap);
    void offerTray(int count);
    void awaitTapOnBowl(engine::Point hint);

    // Tools (bowl_tools.cpp).
    void begin(const bowl::Mix& mix);
    void begin(const bowl::Stir& stir);
    void begin(const bowl::SwitchMix& mix);
    void begin(const bowl::Mash& mash);
    void begin(const bowl::Spoonful& spoonful);
    void begin(const bowl::Refill& refill);
    void holdToMix(int target, Overlay overlay, engine::Action done = {});
    void awaitSwitch(engine::Point hint, int look, engine::Action switched);
    void advanceMash();
    void awaitTapOnBottle(engine::Clip& bottle, engine::Action tapped);
    void fillSpoon(engine::Clip& bottle, engine::Clip& spoon);
    void carrySpoonful(engine::Clip& spoon);

    const Data& data_;
    std::size_t next_ = 0;
    engine::Clip* bowl_;
    TiltToPour tilt_;
    Shakes shakes_;
    HoldToMix hold_;
    Pinch pinch_;
};

}  // namespace recipes
