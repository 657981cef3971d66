/*
 * Seeds a Mersenne Twister, whose sequence the C++ standard fixes, and scales its output with
 * plain arithmetic.
 */
#include "engine/random.h"

#include <random>

namespace engine {

struct Random::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

double Random::fraction() {
    // Dividing by the maximum plus 1 keeps the result below 1.
    return static_cast<double>((*generator_)()) / (static_cast<double>(Generator::max()) + 1);
}

int Random::between(int low, int high) {
    // For 1 to 6, a fraction of 0.99 gives 1 + 5 = 6.
    return low + static_cast<int>(fraction() * (high - low + 1));
}

}  // namespace engine
