// Banana biscuit sundaes.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cone4() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BeachShop>({
            .clip = "recipes/shops/cone4#shop",
            .list = {{{1, 12}, {13, 13}}, {{23, 40}, {41, 41}, {42, 42}, {43, 47}}},
            .faces = {{{23, 34}, {1, 12}}},
            .stowed = {{.products = {1, 12}, .proxy = "itt1", .from = {133, 312}},
                       {.products = {13, 13}, .proxy = "itt2", .from = {360, 430}},
                       {.products = {23, 34}, .proxy = "itt5", .from = {138, 300}},
                       {.products = {41, 41}, .proxy = "itt6", .from = {380, 450}},
                       {.products = {42, 42}, .proxy = "itt7", .from = {330, 530}}},
            .shelved = {{.products = {35, 40}, .to = {-564, 226}},
                        {.products = {43, 47}, .to = {400, 155}, .stopsGlowing = true}},
            .neverWanted = {15, 22},
            .scans = 7,
        }),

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
