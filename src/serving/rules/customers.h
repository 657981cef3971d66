#pragma once

#include <array>
#include <optional>

#include "engine/random.h"
#include "serving/rules/ice_cream.h"
#include "serving/rules/levels.h"

namespace serving {

inline constexpr int slotCount = 4;

/// Numbered as the frames of a face.
enum class Mood { Content = 1, Impatient, Angry };

struct Customer {
    int look = 1;
    IceCream wish;
    /// Hundredths of a frame of the patience bar.
    int waited = 0;
    Mood mood = Mood::Content;
    /// Served, rightly or wrongly: still in the way, but waiting for nothing.
    bool leaving = false;
};

enum class Verdict { Wrong, Right, RightAndOrdersAgain };

/// Who stands at the counter. Slots are numbered 1 to `slotCount` from the left.
class Customers {
public:
    Customers(const Level& level, engine::Random& random) : level_(level), random_(random) {}

    const std::optional<Customer>& at(int slot) const { return slots_.at(slot - 1).customer; }
    bool isWaiting(int slot) const { return at(slot) && !at(slot)->leaving; }

    /// Picks one slot and, if it is free, fills it and returns its number.
    std::optional<int> trySpawn();

    /// One frame of waiting for everybody. Whoever had a full bar already is gone afterwards.
    void wait();

    /// Hands `iceCream` to the customer who is waiting at `slot`.
    Verdict serve(int slot, const IceCream& iceCream);

    void remove(int slot) { slots_.at(slot - 1).customer.reset(); }

private:
    struct Slot {
        std::optional<Customer> customer;
        int rightServes = 0;
    };

    Level level_;
    engine::Random& random_;
    std::array<Slot, slotCount> slots_;
};

}  // namespace serving
