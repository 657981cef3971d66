#pragma once

#include "recipes/step.h"

namespace recipes {

/// A step that ends with the player tapping the food through its frames.
class TappingStep : public Step {
protected:
    using Step::Step;

    /// Each press on `vessel` moves `content` one frame on, and its last frame is the step's goal.
    void tapToAdvance(engine::Node& vessel, engine::Clip& content, Overlay gesture);
};

}  // namespace recipes
