// Strawberry cupcakes.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cupcake() {
    std::vector<StepMaker> steps{
        // 1. The way to the shop, and shopping.
        StepMaker{},

        // 2. The batter.
        StepMaker{},

        // 3. The batter into the cups.
        StepMaker{},

        // 4. Baking.
        StepMaker{},

        // 5. The cream machine.
        StepMaker{},

        // 6. Decorating and eating.
        StepMaker{},
    };
    return {.piecePrefix = "Cupcake.level", .steps = std::move(steps)};
}

}  // namespace recipes
