/*
 * Shuffles a range of integers by drawing from a shrinking pool.
 */
#include "serving/rules/shuffle.h"

#include <cmath>

namespace serving {

std::vector<int> generateRandom(engine::Random& random, int startIndex, int endIndex) {
    std::vector<int> pool;
    for (int value = startIndex; value <= endIndex; ++value) {
        pool.push_back(value);
    }
    std::vector<int> result;
    while (!pool.empty()) {
        // With three left, a product below 0.5 takes the first, one below 1.5 the second.
        const auto drawn = pool.begin() + std::lround(random.fraction() * static_cast<double>(pool.size() - 1));
        result.push_back(*drawn);
        pool.erase(drawn);
    }
    return result;
}

}  // namespace serving
