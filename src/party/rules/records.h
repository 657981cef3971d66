#pragma once

namespace device {
class Store;
class Stores;
}  // namespace device

namespace party {

/// The party store: the highest unlocked level, and the best time of each level.
class Records {
public:
    explicit Records(device::Stores& stores);

    int highestLevel() const;
    /// In seconds; 0 for a level that has never been won.
    int bestTime(int level) const;
    /// Keeps the better time, unlocks the level after the highest, and has both on the disk when it returns.
    void win(int level, int seconds);

private:
    device::Store& store_;
};

}  // namespace party
