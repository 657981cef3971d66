// Strawberry cupcakes.

#include "recipes/mechanisms.h"

namespace recipes {

Dish cupcake() {
    std::vector<StepMaker> steps{
        // 1. The way to the shop, and shopping.
        step<TrolleyShop>({
            .clip = "recipes/shops/cupcake#shop",
            .list = {{{1, 5}, {6, 7}, {8, 12}, {13, 17}, {18, 22}, {23, 27}, {28, 33}, {34, 36}}},
            .spots = {{-80.75, 256}, {110, 238}, {8, 258}, {254, 251}, {120, 169}, {52, 176}, {54, 167}, {-19, 176}},
            .wanted = {1, 36},
            .neverWanted = {37, 54},
        }),

        // 2. The batter.
        StepMaker{},

        // 3. The batter into the cups.
        step<ScoopFill>({
            .clip = "recipes/scoop_fill#cupcake",
            .passes = {{.bowl = "bowl"}},
            .readyMs = 0,
            .glow = play::Glow::OnHover,
            .wholeScoopDips = true,
            .hints = {.bowlAtPickUp = {-50, -120}},
            .ending = ScoopFill::Ending::BowlShrinks,
            .scoopRest = {1031, 537},
            .boxEnd = engine::Point{654, 533},
        }),

        // 4. Baking.
        step<TrayOven>({
            .clip = "recipes/oven#cupcake",
            .entrance = {.delayMs = 500, .zoomMs = 2000, .hidesButtons = false, .glow = play::Glow::OnHover},
            .hints = {.closeOnTray = {-150, -150}, .switchOn = {150, -30}, .switchOff = {150, -30}},
        }),

        // 5. The cream machine.
        StepMaker{},

        // 6. Decorating and eating.
        StepMaker{},
    };
    return {.piecePrefix = "Cupcake.level", .steps = std::move(steps)};
}

}  // namespace recipes
