#pragma once

#include "recipes/cook.h"

namespace recipes {

/// Does the one thing that a bowl step asks for now, as its overlay or its hint hand shows it. When it asks for
/// nothing, a frame passes.
void followBowl(Cook& cook);
void followBowlUntil(Cook& cook, const std::function<bool()>& done);

}  // namespace recipes
