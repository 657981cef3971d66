#pragma once

#include "engine/random.h"
#include "serving/rules/ice_cream.h"
#include "serving/rules/levels.h"

namespace serving {

/// The wish of a customer who arrives at `slot`, 1 to 4 from the left.
IceCream drawWish(engine::Random& random, const Level& level, int slot);

/// The wish of a served customer who orders again.
IceCream drawRepeatWish(engine::Random& random, const Level& level, int slot);

}  // namespace serving
