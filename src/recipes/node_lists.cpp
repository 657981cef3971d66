/*
 * Looks up runs of numbered children and tweens node lists; each tween's completion callback
 * starts the rest of the list.
 */
#include "recipes/node_lists.h"

namespace recipes {

using engine::Node;

std::vector<Node*> numberedChildren(const Node& parent, std::string_view prefix, int first, int count) {
    std::vector<Node*> children;
    // With `first` 3 and `count` 2 this takes numbers 3 and 4.
    for (int n = first; n < first + count; ++n) children.push_back(&parent.child(engine::numbered(prefix, n)));
    return children;
}

void tweenInTurn(engine::Scope& scope, std::vector<Node*> nodes, const engine::Tween& tween, engine::Action done) {
    if (nodes.empty()) return done();
    Node& first = *nodes.front();
    nodes.erase(nodes.begin());
    scope.tween(first, tween,
                [&scope, nodes, tween, done = std::move(done)] { tweenInTurn(scope, nodes, tween, done); });
}

}  // namespace recipes
