// Blueberry waffle cones.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cone3() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BasketShop>({
            .clip = "recipes/shops/cone3#shop",
            .products = 29,
            .list = {{{1, 7}, {8, 13}, {14, 17}, {18, 23}, {24, 29}}},
            .gather = BasketShop::Gather::Crates,
        }),

        // 2. The waffle dough.
        StepMaker{},

        // 3. The cocoa batter.
        StepMaker{},

        // 4. Rolling out the dough.
        StepMaker{},

        // 5. Baking the golden waffle.
        step<TrayOven>({.clip = "recipes/oven#cone3"}),

        // 6. Rolling the golden cone.
        StepMaker{},

        // 7. Baking the cocoa waffle.
        step<PanOven>({.clip = "recipes/pan_oven#cone3", .entrance = {.doorHint = {0, -50}, .itemHintHeight = 100}}),

        // 8. Rolling the cocoa cone.
        StepMaker{},

        // 9. The blueberry cream.
        StepMaker{},

        // 10. Decorating and eating.
        StepMaker{},
    };
    return {.piecePrefix = "conenew3.level", .steps = std::move(steps)};
}

}  // namespace recipes
