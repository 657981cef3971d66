/*
 * Searches the display tree breadth first for a dotted path, and probes a node's bounds for a
 * point where a pick lands inside it. The throwing variants wrap the ones that may come back
 * empty.
 */
#include "engine/locate.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/stage.h"

namespace engine {

Node* search(Node& root, std::string_view path) {
    Node* hidden = nullptr;
    const std::size_t dot = path.find('.');
    std::vector<Node*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* found = queue[i]->name() == path.substr(0, dot) ? queue[i] : nullptr;
        if (found && dot != std::string_view::npos) found = found->find(path.substr(dot + 1));
        if (found && found->shown()) return found;
        // A match that is not shown is kept as a fallback, and the walk goes on in case a shown
        // one follows.
        if (!hidden) hidden = found;
        for (const auto& child : queue[i]->children()) queue.push_back(child.get());
    }
    return hidden;
}

Node& locate(Node& root, std::string_view path) {
    if (Node* found = search(root, path)) return *found;
    throw std::runtime_error("nothing is named \"" + std::string(path) + "\"");
}

std::optional<Point> reachablePoint(const Node& node) {
    constexpr int rings = 6;
    const Rect bounds = node.bounds().intersection(stageArea);
    if (!node.shown() || bounds.empty()) return {};
    // Divides the bounds into 13 cells a side, so the outermost ring, 6 steps out, stays inside
    // them at 6/13 of the width from the centre.
    const Point step = Point{bounds.width, bounds.height} * (1.0 / (2 * rings + 1));
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Visits just the ring's edge: full top and bottom rows, and two end columns between
            // them. Ring 0 takes the step of 1, since a step of 0 would never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point = bounds.centre() + Point{column * step.x, row * step.y};
                if (node.contains(node.stage().input().pick(point))) return point;
            }
        }
    }
    return {};
}

Point pointOn(const Node& node) {
    if (const auto point = reachablePoint(node)) return *point;
    throw std::runtime_error("no press can reach \"" + node.name() + "\"");
}

}  // namespace engine
