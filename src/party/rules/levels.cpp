/*
 * Grades levels by number and draws the random cone that a level asks for.
 */
#include "party/rules/levels.h"

#include <cmath>

#include "engine/random.h"

namespace party {

Level levelOf(int number) {
    if (number <= 3) return {.itemCnt = 3, .clipCnt = 1, .itemDisplay = 4};
    if (number <= 6) return {.itemCnt = 3, .clipCnt = 2, .itemDisplay = 8};
    return {.itemCnt = 4, .clipCnt = 3, .itemDisplay = 12};
}

Outfit drawTarget(const Level& level, engine::Random& random) {
    Outfit drawn;
    // Every kind is drawn whatever the level uses, so each call takes four random numbers.
    for (const Kind kind : {Kind::Nuts, Kind::Topping, Kind::Icing, Kind::Wrap}) {
        // With 4 designs, a fraction of 0.5 gives 2.5, rounded to 3.
        drawn[kind] = static_cast<int>(std::lround(random.fraction() * (level.itemDisplay - 1) + 1));
    }
    Outfit target;
    for (const Kind kind : level.kinds()) target[kind] = drawn[kind];
    return target;
}

}  // namespace party
