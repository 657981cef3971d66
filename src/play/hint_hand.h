#pragma once

#include <functional>
#include <string_view>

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
    /// For a group of places, such as the moulds of a box: `offset` from the origin of `holder` is meant for the place
    /// nearest to it, the child of `holder` named `prefix` and a number from 1 to `count`. The hand keeps its offset
    /// from that place, but moves to the nearest one that is `free`, so that it never rests on one that refuses the
    /// drop.
    void showOverFree(const engine::Node& holder, engine::Point offset, std::string_view prefix, int count,
                      const std::function<bool(int number)>& free);
    void hide();

private:
    /// Where the origin of `thing` lies in the hand's parent.
    engine::Point placeOf(const engine::Node& thing) const;

    engine::Handle<> hand_;
};

}  // namespace play
