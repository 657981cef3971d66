/*
 * Finds a level's countdown in a table of bands, each marked by its highest level.
 */
#include "factory/levels.h"

#include <algorithm>
#include <array>

namespace factory {
namespace {

struct Band {
    int upToLevel;
    int seconds;
};

constexpr std::array<Band, 13> bands{{{1, 40},
                                      {3, 60},
                                      {4, 90},
                                      {10, 120},
                                      {18, 150},
                                      {23, 180},
                                      {26, 240},
                                      {30, 270},
                                      {35, 300},
                                      {40, 330},
                                      {45, 360},
                                      {48, 390},
                                      {lastLevel, 400}}};

}  // namespace

int secondsFor(int level) {
    // The first band that ends at or after the level wins: level 5 passes over 1, 3 and 4 and gets
    // 120 seconds from the band up to 10. The bands must therefore ascend, and `min` keeps a
    // higher level from running off the table.
    return std::ranges::lower_bound(bands, std::min(level, lastLevel), {}, &Band::upToLevel)->seconds;
}

}  // namespace factory
