#pragma once

namespace party {

/// What party mode remembers from one page to the next without storing it.
struct Visit {
    /// The level that the game page starts with, unless it starts free play.
    int level = 1;
    bool freePlay = false;
    /// After the menu's Play, Next leads to the highest unlocked level; otherwise to the leaderboard.
    bool playsOn = false;

    /// For the cadence of the interstitials.
    int nextPresses = 0;
    int donePresses = 0;
};

}  // namespace party
