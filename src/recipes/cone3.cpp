// Blueberry waffle cones.

#include "recipes/mechanisms.h"

namespace recipes {
namespace {

StepMaker dough() {
    using namespace bowl;
    // Seven items share one stretch of table, so the rows work in two batches: item2 stands at x
    // 940 and item6 lands at 980. The Swap fades the first three, all used by then, as it brings
    // the next four, and Mix stays last so that everything is in the bowl.
    std::vector<Action> actions{
        Intro{{{"bowl", {270, 420}}, {"item1", {690, 550}}, {"item2", {940, 520}}, {"item3", {1130, 520}}}},
        KnockEggs{"item1"},
        Pour{"item2"},
        Pour{"item3"},
        Swap{.fade = {"item1", "item2", "item3"},
             .slides = {{"item4", {630, 520}}, {"item5", {810, 520}}, {"item6", {980, 520}}, {"item7", {1150, 520}}}},
        Pour{"item4"},
        Pour{.item = "item5", .opens = Opens::InHand},
        Shake{"item6"},
        Shake{"item7"},
        Mix{221},
    };
    return step<Bowl>({.clip = "recipes/cone3_bowls#dough", .actions = std::move(actions)});
}

StepMaker cocoaBatter() {
    using namespace bowl;
    // The Intro already places item3, the one that stirs, beside the two to pour, so this list
    // needs no Swap and no Mix row.
    std::vector<Action> actions{
        Intro{{{"bowl", {290, 420}}, {"item1", {670, 520}}, {"item2", {870, 520}}, {"item3", {1110, 530}}}},
        Pour{"item1"},
        Pour{"item2"},
        Stir{.item = "item3", .target = 71, .hurries = true},
    };
    // On the stage y grows downwards, so these negative offsets all point up: {0, -100} is a place
    // 100 higher.
    return step<Bowl>({.clip = "recipes/cone3_bowls#cocoa_batter",
                       .hint = {0, -100},
                       .parked = {50, -100},
                       .back = {0, -80},
                       .actions = std::move(actions)});
}

StepMaker blueberryCream() {
    using namespace bowl;
    // Each Pour names an item that the Intro has placed, so a further ingredient needs a place
    // there as well as its own row before Mix.
    std::vector<Action> actions{
        Intro{{{"bowl", {270, 420}}, {"item1", {660, 520}}, {"item2", {870, 520}}, {"item3", {1100, 520}}}},
        Pour{"item1"},
        Pour{"item2"},
        Pour{"item3"},
        Mix{91},
    };
    return step<Bowl>({.clip = "recipes/cone3_bowls#cream", .actions = std::move(actions)});
}

}  // namespace

Dish cone3() {
    // The shop's five ranges join without a gap and hold 7 + 6 + 4 + 6 + 6 = 29 products, the
    // number given above them, so changing one range means changing a neighbour or that total. In
    // Decorate the homes stand 150 apart around the decorating place: (375 + 825) / 2 = 600.
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BasketShop>({
            .clip = "recipes/shops/cone3#shop",
            .products = 29,
            .list = {{{1, 7}, {8, 13}, {14, 17}, {18, 23}, {24, 29}}},
            .gather = BasketShop::Gather::Crates,
        }),

        // 2. The waffle dough.
        dough(),

        // 3. The cocoa batter.
        cocoaBatter(),

        // 4. Rolling out the dough.
        step<Rub>({.clip = "recipes/rubbing#dough", .startMs = 20}),

        // 5. Baking the golden waffle.
        step<TrayOven>({.clip = "recipes/oven#cone3"}),

        // 6. Rolling the golden cone.
        step<DropAndTap>({.clip = "recipes/cone_rolling#golden"}),

        // 7. Baking the cocoa waffle.
        step<PanOven>({.clip = "recipes/pan_oven#cone3", .entrance = {.doorHint = {0, -50}, .itemHintHeight = 100}}),

        // 8. Rolling the cocoa cone.
        step<DropAndTap>({.clip = "recipes/cone_rolling#cocoa"}),

        // 9. The blueberry cream.
        blueberryCream(),

        // 10. Decorating and eating.
        step<Decorate>({
            .clip = "recipes/decorate#cone3",
            .homes = {{{375, 358}, {525, 358}, {675, 358}, {825, 358}}},
            .decoratingPlace = {600, 358},
            .growth = 0.8,
            .panels = {{.layers = {"cup.c1"}, .body = "cup"},
                       {.layers = {"cup.c2"}},
                       {.layers = {"cup.c3"}},
                       {.layers = {"cup.c4"}}},
            .next = {.shown = {870, 130}, .away = {870, -155}},
            .done = {1130, 626},
            .bites = {.area = engine::Rect{300, 200, 600, 300}},
            .endScreen = {.again = {990, 330}, .more = {990, 450}},
        }),
    };
    // Step numbers are part of the piece names, so step 2 is conenew3.level2, and inserting or
    // moving a step renames the pieces after it.
    return {.piecePrefix = "conenew3.level", .steps = std::move(steps)};
}

}  // namespace recipes
