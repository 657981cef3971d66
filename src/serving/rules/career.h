#pragma once

#include "device/store.h"
#include "serving/rules/levels.h"
#include "serving/rules/time_purchase.h"

namespace serving {

/// All that the serving game carries from one level to the next. The level, the coins and the slowdown are
/// stored; the rest lasts for the app's run.
class Career {
public:
    explicit Career(device::Store& store);

    /// Applies a confirmed purchase, saves, and gives the level to play.
    Level beginLevel();
    /// Writes the coins and the slowdown.
    void save();
    /// A level before the last was won.
    void advance();
    /// The last level was won: back to the first, with the coins that were last saved.
    void finish();

    int coins = 0;
    TimePurchase purchase;
    /// The next level starts without its panels.
    bool retrying = false;
    /// Counts Play and Try again for the cadence of the interstitials.
    int adOccasions = 0;

private:
    device::Store& store_;
    int level_ = 1;
    /// Hundredths taken off the time bar's step.
    int slowdown_ = 0;
};

}  // namespace serving
