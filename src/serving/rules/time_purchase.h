#pragma once

namespace serving {

/// Coins exchanged for time units. It outlives the level in which it was made, but not the app's run.
class TimePurchase {
public:
    int units() const { return units_; }
    int paid() const;

    /// Both do nothing when `total` does not allow it.
    void addUnit(int& total);
    void removeUnit(int& total);

    /// Gives back the coins paid, and the units with them.
    void refund(int& total);
    /// Forgets the units; their coins stay spent.
    void clearUnits() { units_ = 0; }

    void setConfirmed(bool confirmed) { confirmed_ = confirmed; }

    /// The slowdown, in hundredths, with which `level` starts: `current` unless a purchase is confirmed.
    int slowdownFor(int level, int current) const;

private:
    int units_ = 0;
    bool confirmed_ = false;
};

}  // namespace serving
