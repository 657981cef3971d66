#pragma once

#include <string_view>

#include "serving/shop.h"

namespace serving {

/// A clip whose frame is the kind on offer, and the two arrows that step it round.
struct Selector {
    std::string_view clip;
    std::string_view next;
    std::string_view previous;
    int kinds = 1;
};

/// The arrows show only when there is something to choose.
void showArrows(const Shop& shop, const Selector& selector);
void wireArrows(const Shop& shop, engine::Scope& scope, const Selector& selector, const engine::Action& changed = {});

}  // namespace serving
