#pragma once

#include "engine/node.h"

namespace play {

/// The hand that shows what to touch next. Its places are in the coordinates of its parent.
class HintHand {
public:
    /// Without a node it does nothing, for scenes that have no hand.
    explicit HintHand(engine::Node* hand);

    /// Shows it on top of its siblings.
    void showAt(engine::Point place);
    /// At an offset from the origin of `thing`, which may lie anywhere in the tree.
    void showAt(const engine::Node& thing, engine::Point offset);
    void showAbove(const engine::Node& thing, double height = 100) { showAt(thing, {0, -height}); }
    void hide();

private:
    engine::Handle<> hand_;
};

}  // namespace play
