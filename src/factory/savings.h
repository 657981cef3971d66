#pragma once

#include <vector>

#include "factory/items.h"

namespace device {
class Store;
class Stores;
}  // namespace device

namespace engine {
class Random;
}

namespace factory {

/// The factory store: the level to play, the cash, and the items owned on each machine.
class Savings {
public:
    /// A store that is new, or whose last level has been passed, gets the defaults.
    explicit Savings(device::Stores& stores);
    static void erase(device::Stores& stores);

    int level() const;
    int cash() const;
    bool owns(Machine machine, int item) const;
    /// A random order of owned items.
    Sundae drawWish(engine::Random& random) const;

    /// Whether the cash was enough. A purchase, like a pass, is on the disk at once.
    bool buy(Machine machine, int item);
    void passLevel(int score);

private:
    std::vector<int> owned(Machine machine) const;

    device::Store& store_;
};

}  // namespace factory
