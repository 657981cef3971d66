#pragma once

#include <optional>
#include <string_view>

#include "engine/node.h"

// Finding things on the screen as a player does; for scripts and tests.

namespace engine {

/// The node at `path` from `root` or from any node inside it. Of several, a shown one and then the one
/// nearest to the root is chosen.
Node* search(Node& root, std::string_view path);
/// As `search`, but throws when there is none.
Node& locate(Node& root, std::string_view path);

/// A point of the stage at which a press would reach the node, near the middle of it.
std::optional<Point> reachablePoint(const Node& node);
/// As `reachablePoint`, but throws when the node is hidden, covered or off the stage.
Point pointOn(const Node& node);

}  // namespace engine
