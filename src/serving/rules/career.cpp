/*
 * Keeps the player's progress across levels and runs by moving it between memory and the device
 * store. The constructor reads what an earlier run left, beginLevel settles the slowdown before a
 * level is made, and advance or finish moves the level on and flushes the store.
 */
#include "serving/rules/career.h"

#include <algorithm>
#include <cmath>

namespace serving {
namespace {

constexpr auto levelKey = "thatlevel";
constexpr auto coinsKey = "scCount";
constexpr auto slowdownKey = "timeVar";

/// Far beyond any real total, and far from overflowing.
constexpr int mostCoins = 1'000'000'000;
constexpr double greatestSlowdown = 0.05;
constexpr double hundredths = 100;

/// A total below zero, which earlier versions could leave behind, counts as none.
std::optional<int> storedCoins(const device::Store& store) {
    const std::optional<int> coins = store.integer(coinsKey, -mostCoins, mostCoins);
    return coins ? std::optional(std::max(*coins, 0)) : std::nullopt;
}

}  // namespace

// The slowdown is stored as a fraction but counted in whole hundredths: a stored 0.04 times 100
// need not be exactly 4, so it is rounded, not truncated.
Career::Career(device::Store& store)
    : coins(storedCoins(store).value_or(0)),
      store_(store),
      level_(store.integer(levelKey, 1, lastLevel).value_or(1)),
      slowdown_(
          static_cast<int>(std::lround(store.number(slowdownKey, 0, greatestSlowdown).value_or(0) * hundredths))) {}

Level Career::beginLevel() {
    slowdown_ = purchase.slowdownFor(level_, slowdown_);
    save();
    return makeLevel(level_, slowdown_);
}

void Career::save() {
    store_.setInteger(coinsKey, coins);
    store_.setNumber(slowdownKey, slowdown_ / hundredths);
}

void Career::advance() {
    store_.setInteger(levelKey, ++level_);
    if (coins > 0) save();
    store_.flush();
}

void Career::finish() {
    // Read before save() below, which overwrites the stored coins.
    coins = storedCoins(store_).value_or(coins);
    level_ = 1;
    slowdown_ = 0;
    purchase = {};
    retrying = false;
    store_.setInteger(levelKey, level_);
    save();
    store_.flush();
}

}  // namespace serving
