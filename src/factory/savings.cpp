/*
 * Reads and writes the progress straight in the device store and caches nothing, so a getter sees
 * the latest purchase or pass. Values are read with their permitted range and fall back to a
 * default when the store yields none.
 */
#include "factory/savings.h"

#include <algorithm>

#include "device/store.h"
#include "engine/node.h"
#include "engine/random.h"
#include "factory/levels.h"

namespace factory {
namespace {

constexpr auto storeName = "tamso";
constexpr auto levelKey = "levels";
constexpr auto cashKey = "score";
constexpr int mostCash = 1'000'000'000;

std::string keyOf(Machine machine) {
    return engine::numbered("c", numberOf(machine));
}

}  // namespace

Savings::Savings(device::Stores& stores) : store_(stores.open(storeName)) {
    if (store_.integer(levelKey, 1, lastLevel)) return;
    store_.setInteger(levelKey, 1);
    store_.setInteger(cashKey, 0);
    for (const Machine machine : machines) store_.setIntegers(keyOf(machine), {1});
}

void Savings::erase(device::Stores& stores) {
    stores.open(storeName).clear();
}

int Savings::level() const {
    // The range goes one past `lastLevel`, because passing level 50 stores 51. The constructor
    // asks for at most 50, so the next `Savings` built on that store starts again at level 1 with
    // no cash.
    return store_.integer(levelKey, 1, lastLevel + 1).value_or(1);
}

int Savings::cash() const {
    return static_cast<int>(store_.number(cashKey, 0, mostCash).value_or(0));
}

bool Savings::owns(Machine machine, int item) const {
    return std::ranges::count(owned(machine), item) > 0;
}

Sundae Savings::drawWish(engine::Random& random) const {
    Sundae wish;
    for (const Machine machine : machines) {
        const std::vector<int> items = owned(machine);
        // `owned` always holds at least item 1, so the upper bound is never below 0.
        wish[machine] = items[random.between(0, static_cast<int>(items.size()) - 1)];
    }
    return wish;
}

bool Savings::buy(Machine machine, int item) {
    // Cash equal to the price is enough. The item must be from 1 to 12, the extent of the price
    // table.
    if (cash() < priceOf(item)) return false;
    std::vector<int> items = owned(machine);
    items.push_back(item);
    store_.setIntegers(keyOf(machine), items);
    store_.setInteger(cashKey, cash() - priceOf(item));
    store_.flush();
    return true;
}

void Savings::passLevel(int score) {
    // The cap matches the upper bound with which `cash` reads the value back.
    store_.setInteger(cashKey, std::min(cash() + score, mostCash));
    store_.setInteger(levelKey, level() + 1);
    store_.flush();
}

std::vector<int> Savings::owned(Machine machine) const {
    auto items = store_.integers(keyOf(machine), 1, itemCount(machine)).value_or(std::vector<int>{});
    // Item 1 is free, whatever a damaged store says.
    if (std::ranges::count(items, 1) == 0) items.insert(items.begin(), 1);
    return items;
}

}  // namespace factory
