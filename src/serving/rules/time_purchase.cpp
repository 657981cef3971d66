/*
 * Trades the player's coins for time units and turns confirmed units into a slowdown. The caller's
 * total is changed in place, together with the unit count, so paid() gives what a refund owes.
 */
#include "serving/rules/time_purchase.h"

#include <algorithm>

namespace serving {
namespace {

constexpr int unitPrice = 20;
constexpr int lowestTotalToBuy = 22;
constexpr int lowestTotalToReturn = 4;

struct Tier {
    int fromLevel;
    int fromUnits;
    int slowdown;
};

/// The first that the level and the units reach applies.
constexpr Tier tiers[] = {
    {.fromLevel = 19, .fromUnits = 11, .slowdown = 5}, {.fromLevel = 10, .fromUnits = 6, .slowdown = 4},
    {.fromLevel = 10, .fromUnits = 0, .slowdown = 3},  {.fromLevel = 1, .fromUnits = 5, .slowdown = 4},
    {.fromLevel = 1, .fromUnits = 0, .slowdown = 2},
};

}  // namespace

int TimePurchase::paid() const {
    return units_ * unitPrice;
}

void TimePurchase::addUnit(int& total) {
    if (total >= lowestTotalToBuy) {
        total -= unitPrice;
        ++units_;
    }
}

void TimePurchase::removeUnit(int& total) {
    if (total >= lowestTotalToReturn && units_ > 0) {
        total += unitPrice;
        --units_;
    }
}

void TimePurchase::refund(int& total) {
    total += paid();
    clearUnits();
}

int TimePurchase::slowdownFor(int level, int current) const {
    if (!confirmed_) return current;
    const auto reached = [&](const Tier& tier) { return level >= tier.fromLevel && units_ >= tier.fromUnits; };
    // The order of the tiers matters: level 12 with 6 units misses the first and takes the second,
    // 4, although later ones fit too. The last tier accepts any level from 1 even with no units,
    // so the search finds one.
    return std::ranges::find_if(tiers, reached)->slowdown;
}

}  // namespace serving
