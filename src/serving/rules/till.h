#pragma once

#include "serving/rules/ice_cream.h"

namespace serving {

/// The coins of one level. Every change goes at once to the level's score and to the player's total.
class Till {
public:
    explicit Till(int& total) : total_(total) {}

    int score() const { return score_; }
    int total() const { return total_; }

    /// Returns the price that the customer paid.
    int sell(const IceCream& iceCream);
    void fineWrongServe();
    /// Returns the fee, which is 0 while the score is too small to bear one. `lastSauce` is the kind last poured.
    int chargeForWaste(int lastSauce);
    /// Takes the level's coins out of the total again.
    void forfeit() { add(-score_); }

private:
    void add(int coins);

    int& total_;
    int score_ = 0;
};

}  // namespace serving
