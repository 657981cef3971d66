#pragma once

#include <vector>

#include "engine/random.h"

namespace serving {

/// The integers `startIndex` to `endIndex` in a random order. At every draw the two ends of what is left are half
/// as likely as the rest; the odds of the wishes and of the customers' places are tuned to that.
std::vector<int> generateRandom(engine::Random& random, int startIndex, int endIndex);

}  // namespace serving
