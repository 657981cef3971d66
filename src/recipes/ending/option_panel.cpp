/*
 * Turns a panel's counter into the frame a layer should show, and replays a sparkle at a cup's
 * place.
 */
#include "recipes/ending/option_panel.h"

namespace recipes {

int nextOption(const engine::Node& panel, const engine::Clip& layer) {
    engine::Clip& counter = panel.clip("cc");
    counter.cycle();
    const bool startsBare = layer.frameCount() > counter.frameCount();
    // With 4 counter frames and 5 layer frames, counter frame 1 gives 5 and frame 3 gives 3.
    return counter.frame() == 1 && startsBare ? layer.frameCount() : counter.frame();
}

void sparkleOver(const engine::Node& view, const engine::Node& cup) {
    engine::Clip& sparkle = view.clip("sparkle");
    sparkle.moveTo(view.fromStage(cup.toStage()));
    sparkle.gotoAndPlay(2);
}

}  // namespace recipes
