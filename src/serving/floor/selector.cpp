/*
 * Steps a clip round its kinds with two arrows, and reports each step through `changed`.
 */
#include "serving/floor/selector.h"

namespace serving {

void showArrows(const Shop& shop, const Selector& selector) {
    for (const auto arrow : {selector.next, selector.previous}) shop.view.child(arrow).setVisible(selector.kinds > 1);
}

void wireArrows(const Shop& shop, engine::Scope& scope, const Selector& selector, const engine::Action& changed) {
    const auto wire = [&](std::string_view arrow, int step) {
        scope.onPress(shop.view.child(arrow), [&shop, selector, changed, step] {
            shop.playSound("buttonSnd");
            engine::Clip& clip = shop.view.clip(selector.clip);
            // Frames count from 1, and adding `kinds` keeps a step back from going negative. With
            // 3 kinds, back from 1 gives (0 - 1 + 3) % 3 + 1 = 3.
            clip.gotoAndStop((clip.frame() - 1 + step + selector.kinds) % selector.kinds + 1);
            if (changed) changed();
        });
    };
    wire(selector.next, 1);
    wire(selector.previous, -1);
}

}  // namespace serving
