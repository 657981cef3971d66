// Chocolate-orange spice cones.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cone2() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BasketShop>({
            .clip = "recipes/shops/cone2#shop",
            .products = 53,
            .list = {{{1, 4}, {5, 8}, {9, 15}, {16, 21}, {22, 26}, {27, 34}}, {{35, 41}, {42, 47}, {48, 53}}},
            .toCheckout = BasketShop::Way::Zoom,
        }),

        // 2. The dry mix.
        StepMaker{},

        // 3. The custard.
        StepMaker{},

        // 4. The batter.
        StepMaker{},

        // 5. Cones into the tray.
        step<BouncingTray>({.clip = "recipes/bouncing_tray#cone2"}),

        // 6. The batter is piped into the cones.
        StepMaker{},

        // 7. Baking.
        step<TrayOven>({.clip = "recipes/oven#cone2"}),

        // 8. Grating chocolate.
        StepMaker{},

        // 9. Curls onto the cakes.
        StepMaker{},

        // 10. Grating an orange.
        StepMaker{},

        // 11. Zest onto the cakes.
        StepMaker{},

        // 12. The orange cream.
        StepMaker{},

        // 13. The cream machine.
        StepMaker{},

        // 14. Decorating and eating.
        StepMaker{},
    };
    return {.piecePrefix = "conenew2.level", .steps = std::move(steps)};
}

}  // namespace recipes
