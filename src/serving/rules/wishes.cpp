/*
 * Draws what a customer asks for from the kinds that the level offers. Each part is the first or
 * second element of a shuffle, and the slot helps to decide which, so the odds differ between
 * places at the counter.
 */
#include "serving/rules/wishes.h"

#include "serving/rules/shuffle.h"

namespace serving {
namespace {

/// Below this level one shuffle gives both the cone and the flavour.
constexpr int firstFreeFlavourLevel = 8;

/// Which element of a shuffle is taken. The two have different odds.
enum class Pick { First, Second };

int pick(const std::vector<int>& shuffled, Pick which) {
    // A shuffle of one element has no second, so the first is taken.
    return which == Pick::Second && shuffled.size() > 1 ? shuffled[1] : shuffled[0];
}

int drawKind(engine::Random& random, int kinds, Pick which) {
    return pick(generateRandom(random, 1, kinds), which);
}

int drawExtra(engine::Random& random, int kinds, Pick which) {
    // The range starts at the code for none: two kinds give 1 to 3, where 1 is no extra. With no
    // kinds, 1 is all there is.
    return pick(generateRandom(random, noExtra, noExtra + kinds), which);
}

}  // namespace

IceCream drawWish(engine::Random& random, const Level& level, int slot) {
    IceCream wish;
    if (level.number < firstFreeFlavourLevel) {
        const auto shared = generateRandom(random, 1, level.cones);
        // With two cones, slots 1 and 2 get a cone and a flavour of different numbers; slots 3 and
        // 4 get equal ones, as both parts then take the same element.
        wish.cone = pick(shared, slot == 3 ? Pick::Second : Pick::First);
        wish.flavour = pick(shared, slot == 4 ? Pick::First : Pick::Second);
    } else {
        wish.cone = drawKind(random, level.cones, Pick::Second);
        wish.flavour = drawKind(random, level.flavours, Pick::Second);
    }
    wish.sauce = drawExtra(random, level.sauces, Pick::First);
    wish.nuts = drawExtra(random, level.nuts, slot % 2 == 1 ? Pick::Second : Pick::First);
    wish.fruit = drawExtra(random, level.fruits, Pick::Second);
    return wish;
}

IceCream drawRepeatWish(engine::Random& random, const Level& level, int slot) {
    return {
        .cone = drawKind(random, level.cones, Pick::Second),
        .flavour = drawKind(random, level.flavours, Pick::First),
        .sauce = drawExtra(random, level.sauces, Pick::Second),
        .nuts = drawExtra(random, level.nuts, slot == 3 ? Pick::First : Pick::Second),
        .fruit = drawExtra(random, level.fruits, Pick::Second),
    };
}

}  // namespace serving
