#pragma once

#include "engine/clip.h"
#include "play/services.h"
#include "recipes/choices.h"
#include "recipes/overlay.h"

namespace recipes {

/// What a step may ask of the page that it plays on.
class StepHost {
public:
    virtual ~StepHost() = default;

    virtual play::Services& services() = 0;
    virtual engine::Node& container() = 0;
    virtual Choices& choices() = 0;

    /// Menu, and back and skip where there is a step to go to.
    virtual void showButtons() = 0;
    virtual void hideButtons() = 0;
    virtual void hideMoreGames() = 0;

    /// `replay` starts the gesture's animation afresh.
    virtual void showOverlay(Overlay gesture, bool replay = true) = 0;
    /// What the tool of the gesture that shows holds, such as the cream in a piping bag.
    virtual void tintOverlay(engine::Color color) = 0;
    virtual void hideOverlay() = 0;

    /// The input blocker covers the whole page, its buttons included.
    virtual void blockInput(bool blocked) = 0;
    /// For `Step::finish` alone: blocks input now, and goes on to the next step after the delay.
    virtual void advanceAfter(double ms) = 0;
};

}  // namespace recipes
