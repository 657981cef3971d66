// Banana biscuit sundaes.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cone4() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        StepMaker{},

        // 2. The banana milk.
        StepMaker{},

        // 3. The batter.
        StepMaker{},

        // 4. Cutting biscuits.
        StepMaker{},

        // 5. Crumbs into the batter.
        StepMaker{},

        // 6. The batter into the cups.
        step<ScoopFill>({
            .clip = "recipes/scoop_fill#cone4",
            .passes = {{.bowl = "bowl1"}},
            .hints = {.bowlAtPickUp = {0, -200}, .bowl = {0, -200}},
        }),

        // 7. Baking.
        step<TrayOven>({
            .clip = "recipes/oven#cone4",
            .entrance = {.fliesIn = false, .readyMs = 100},
            .hasSwitch = false,
        }),

        // 8. A ring of cream on each cake.
        step<HoldFill>({
            .clip = "recipes/hold_fill#cone4",
            .intro = {{.child = "muffin_mc", .to = {552, 557}, .ms = 1000}, {.child = "item1", .to = {1090, 565}}},
            .cups = 4,
            .overlayFrame = 21,
            .dropSound = "scratch",
        }),

        // 9. Fruit on the cream.
        StepMaker{},

        // 10. The ice-cream dispenser.
        StepMaker{},

        // 11. The decorating train.
        StepMaker{},
    };
    return {.piecePrefix = "conenew4.level", .steps = std::move(steps), .opensWithButtonsOnTop = true};
}

}  // namespace recipes
