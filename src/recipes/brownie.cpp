// Cherry brownie cups.

#include "recipes/mechanisms.h"

namespace recipes {

Dish brownie() {
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<CupboardShop>({
            .clip = "recipes/shops/brownie#shop",
            .list = {{{1, 3}, {4, 5}, {6, 7}, {8, 14}},
                     {{15, 21}, {22, 29}, {30, 35}, {36, 43}},
                     {{44, 46}, {47, 49}, {50, 57}, {58, 65}}},
            .cupboards = {{.name = "cu1", .opener = "zs1", .closer = "zs2", .products = {"it1", "it2", "it3"}},
                          {.name = "cu2", .opener = "zs7", .closer = "zs8", .products = {"it4", "it5"}},
                          {.name = "cu3", .opener = "zs3", .closer = "zs4", .products = {"sa6", "sa7"}},
                          {.name = "cu4", .opener = "zs5", .closer = "zs6"}},
            .wanted = {8, 65},
            .neverWanted = {66, 82},
            .keepTheirSize = {3, 5, 12},
        }),

        // 2. The batter.
        StepMaker{},

        // 3. The biscuit bases.
        StepMaker{},

        // 4. Paper cups into the tray.
        step<BouncingTray>({.clip = "recipes/bouncing_tray#brownie", .glow = play::Glow::OnHover}),

        // 5. The batter into the cups.
        step<ScoopFill>({
            .clip = "recipes/scoop_fill#brownie",
            .passes = {{.bowl = "bowl"}},
            .readyMs = 1000,
            .glow = play::Glow::OnHover,
            .wholeScoopDips = true,
            .hints = {.bowlAtPickUp = {-50, -120}, .bowl = {-50, -100}, .box = {250, -200}},
            .ending = ScoopFill::Ending::BowlShrinks,
            .scoopRest = {1089, 535},
        }),

        // 6. Baking.
        step<TrayOven>({
            .clip = "recipes/oven#brownie",
            .entrance = {.delayMs = 510, .zoomMs = 2000, .hidesButtons = false, .glow = play::Glow::OnHover},
            .hints =
                {.closeOnTray = {-150, -150}, .switchOn = {150, -30}, .switchOff = {150, -50}, .reopen = {50, -30}},
            .growth = 0.1,
        }),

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
