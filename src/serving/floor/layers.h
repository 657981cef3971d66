#pragma once

#include <string_view>

#include "engine/node.h"
#include "serving/rules/ice_cream.h"

namespace serving {

/// Sends the children `prefix` 1 to 5 of `node` to the cone, flavour, sauce, nuts and fruit of `iceCream`.
void showLayers(engine::Node& node, std::string_view prefix, const IceCream& iceCream);

/// The frame for a flavour in a layer whose first frame is empty.
constexpr int creamCode(int flavour) {
    return flavour + 1;
}

}  // namespace serving
