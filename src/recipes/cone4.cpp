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
        StepMaker{},

        // 7. Baking.
        StepMaker{},

        // 8. A ring of cream on each cake.
        StepMaker{},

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
