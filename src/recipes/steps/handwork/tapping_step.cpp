/*
 * Lets presses drive a clip frame by frame, and finishes the step once the clip reaches its last
 * frame.
 */
#include "recipes/steps/handwork/tapping_step.h"

namespace recipes {
namespace {

constexpr double tappingHintHeight = 150;
constexpr double tappingEndMs = 1000;

}  // namespace

void TappingStep::tapToAdvance(engine::Node& vessel, engine::Clip& content, Overlay gesture) {
    host_.showOverlay(gesture);
    hint_.showAbove(vessel, tappingHintHeight);
    vessel.setHandCursor(true);
    scope_.onPress(vessel, [this, &vessel, &content] {
        content.nextFrame();
        // A clip that stands on frame 2 of 5 takes three presses.
        if (!content.atEnd()) return;
        vessel.setHandCursor(false);
        host_.hideOverlay();
        finish(tappingEndMs);
    });
}

}  // namespace recipes
