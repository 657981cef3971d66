#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/scope.h"

namespace recipes {

/// The children named `prefix` and a number, `count` of them from `first` on.
std::vector<engine::Node*> numberedChildren(const engine::Node& parent, std::string_view prefix, int first, int count);

/// Gives the nodes the same tween, each when the one before has arrived.
void tweenInTurn(engine::Scope& scope, std::vector<engine::Node*> nodes, const engine::Tween& tween,
                 engine::Action done);

}  // namespace recipes
