#pragma once

#include <cstddef>
#include <memory>

#include "engine/geometry.h"
#include "engine/signal.h"

namespace engine {

class Node;

enum class Pointer { Press, Release, Click, Move, Over, Out };
inline constexpr std::size_t pointerEventCount = 6;

/// Goes to the topmost thing under the pointer and then to each of its ancestors, up to the stage's root.
struct PointerEvent : Stoppable {
    PointerEvent(Point position, Node& target) : position(position), target(target) {}

    Point position;  ///< On the stage.
    Node& target;    ///< The innermost node that was hit.
    /// A release that ends a press which the device took away, as it went to the background.
    bool cancelled = false;
    /// For a release: the innermost node, wherever it is now, of those that the press which it ends reached and that
    /// still exist. None when no press was heard.
    std::shared_ptr<Node> pressed;
};

}  // namespace engine
