#pragma once

#include <array>
#include <cstddef>

namespace factory {

enum class Machine { Cup, Flavour, Cream, Topping };

inline constexpr std::array machines{Machine::Cup, Machine::Flavour, Machine::Cream, Machine::Topping};

/// 1 to 4, as in the names of a machine's buttons and of its store key.
constexpr int numberOf(Machine machine) {
    return static_cast<int>(machine) + 1;
}

template <typename T>
struct PerMachine {
    std::array<T, machines.size()> values{};

    constexpr T& operator[](Machine machine) { return values[static_cast<std::size_t>(machine)]; }
    constexpr const T& operator[](Machine machine) const { return values[static_cast<std::size_t>(machine)]; }
    bool operator==(const PerMachine&) const = default;
};

/// One item of each machine. Items count from 1; `noItem` marks a part that is still open.
using Sundae = PerMachine<int>;
inline constexpr int noItem = 0;

constexpr int itemCount(Machine machine) {
    return machine == Machine::Cup ? 8 : 12;
}

constexpr int priceOf(int item) {
    constexpr std::array prices{0, 100, 200, 300, 400, 550, 700, 900, 1100, 1350, 1650, 2000};
    return prices.at(static_cast<std::size_t>(item - 1));
}

constexpr int pointsFor(const Sundae& sundae) {
    int points = 0;
    for (const int item : sundae.values) {
        points += 5 * item + 5;
    }
    return points;
}

}  // namespace factory
