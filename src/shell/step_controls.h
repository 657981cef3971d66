#pragma once

#include <string>

#include "engine/clip.h"
#include "recipes/overlay.h"

// What the pages of all recipes have around their steps.

namespace shell {

/// The card `dis_screen`, which shows the gesture that a step asks for.
class InstructionOverlay {
public:
    explicit InstructionOverlay(const engine::Node& page) : view_(page.clip("dis_screen")) {}

    /// `replay` starts the gesture's animation afresh.
    void show(recipes::Overlay gesture, bool replay);
    /// The gesture that shows: what its tool holds.
    void tint(engine::Color color) { view_.child("pl").setColor(color); }
    void hide() { view_.hide(); }
    /// Hides it, and lets go of its gesture.
    void reset();

private:
    engine::Clip& view_;
};

struct StepButtons {
    /// `suffix` ends the names of all three.
    StepButtons(const engine::Node& page, const std::string& suffix);

    /// Back and skip, where step `number` has a step to go to.
    void showBackAndSkip(int number, int lastStep);
    /// Those, and menu.
    void show(int number, int lastStep);
    void hide();

    engine::Node& back;
    engine::Node& menu;
    engine::Node& skip;
};

}  // namespace shell
