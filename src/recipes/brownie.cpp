// Cherry brownie cups.

#include "recipes/mechanisms.h"

namespace recipes {

Dish brownie() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        StepMaker{},

        // 2. The batter.
        StepMaker{},

        // 3. The biscuit bases.
        StepMaker{},

        // 4. Paper cups into the tray.
        StepMaker{},

        // 5. The batter into the cups.
        StepMaker{},

        // 6. Baking.
        StepMaker{},

        // 7. The cream machine.
        StepMaker{},

        // 8. Toppings.
        StepMaker{},

        // 9. Decorating and eating.
        StepMaker{},
    };
    return {.piecePrefix = "Brownie.level", .steps = std::move(steps)};
}

}  // namespace recipes
