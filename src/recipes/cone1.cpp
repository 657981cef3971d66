// Rainbow cone cakes.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cone1() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BasketShop>({
            .clip = "recipes/shops/cone1#shop",
            .products = 52,
            .list = {{{1, 6}, {7, 12}, {13, 15}, {16, 18}, {19, 25}, {26, 36}}, {{37, 42}, {43, 48}}},
            .jitter = Jitter::Centre::ShelfPlace,
        }),

        // 2. The batter.
        StepMaker{},

        // 3. The batter is split into three bowls.
        StepMaker{},

        // 4. The pink batter.
        StepMaker{},

        // 5. The yellow batter.
        StepMaker{},

        // 6. The lilac batter.
        StepMaker{},

        // 7. Cones into the tray.
        step<BouncingTray>({.clip = "recipes/bouncing_tray#cone1"}),

        // 8. Three layers into each cone.
        step<ScoopFill>({
            .clip = "recipes/scoop_fill#cone1",
            .passes = {{.bowl = "bowl1"}, {.bowl = "bowl2", .firstFrame = 22}, {.bowl = "bowl3", .firstFrame = 42}},
        }),

        // 9. The marbled tops.
        step<HoldFill>({
            .clip = "recipes/hold_fill#cone1",
            .intro = {{.child = "muffin_mc", .to = {490, 520}}, {.child = "item1", .to = {1000, 520}}},
            .cups = 6,
            .fillClip = "c.c",
            .overlayFrame = 18,
        }),

        // 10. Baking.
        step<TrayOven>({.clip = "recipes/oven#cone1"}),

        // 11. The whipped cream.
        StepMaker{},

        // 12. The cream is split into three bowls.
        StepMaker{},

        // 13. The strawberry cream.
        StepMaker{},

        // 14. The mint cream.
        StepMaker{},

        // 15. The blueberry cream.
        StepMaker{},

        // 16. The cream machine.
        StepMaker{},

        // 17. Decorating and eating.
        StepMaker{},
    };
    return {.piecePrefix = "conenew1.level", .steps = std::move(steps)};
}

}  // namespace recipes
