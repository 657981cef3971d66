// Chocolate-orange spice cones.

#include "recipes/mechanisms.h"

namespace recipes {
namespace {

// Eight items come in groups of three, three and two. Each Swap fades the used group while it
// slides in the next, because the second group takes the very places of the first: x 660, 880 and
// 1100. Nothing is mixed until all eight are in.
StepMaker dryMix() {
    using namespace bowl;
    std::vector<Action> actions{
        Intro{{{"bowl", {270, 420}}, {"item1", {660, 520}}, {"item2", {880, 520}}, {"item3", {1100, 520}}}},
        Pour{"item1"},
        Shake{"item2"},
        Pour{"item3"},
        Swap{.fade = {"item1", "item2", "item3"},
             .slides = {{"item4", {660, 520}}, {"item5", {880, 520}}, {"item6", {1100, 520}}}},
        Pour{"item4"},
        Shake{"item5"},
        Shake{"item6"},
        Swap{.fade = {"item4", "item5", "item6"}, .slides = {{"item7", {750, 520}}, {"item8", {990, 520}}}},
        Shake{"item7"},
        Shake{"item8"},
        Mix{201},
    };
    return step<Bowl>({.clip = "recipes/cone2_bowls#dry_mix", .actions = std::move(actions)});
}

// The eggs are item1 here and are knocked before anything is poured. Items 4 and 5 arrive only
// when the first three fade, and the Mix closes the step.
StepMaker custard() {
    using namespace bowl;
    std::vector<Action> actions{
        Intro{{{"bowl", {270, 420}}, {"item1", {690, 550}}, {"item2", {940, 520}}, {"item3", {1130, 520}}}},
        KnockEggs{"item1"},
        Pour{"item2"},
        Pour{.item = "item3", .opens = Opens::InHand},
        Swap{.fade = {"item1", "item2", "item3"}, .slides = {{"item4", {750, 520}}, {"item5", {990, 520}}}},
        Pour{"item4"},
        Pour{"item5"},
        Mix{201},
    };
    return step<Bowl>({.clip = "recipes/cone2_bowls#custard", .actions = std::move(actions)});
}

// With a single item to make room for, the bowl stands further right than in the two steps before,
// at x 400 instead of 270.
StepMaker cone2Batter() {
    using namespace bowl;
    std::vector<Action> actions{
        Intro{{{"bowl", {400, 420}}, {"item1", {930, 530}}}},
        Pour{"item1"},
        Mix{61},
    };
    return step<Bowl>({.clip = "recipes/cone2_bowls#batter", .actions = std::move(actions)});
}

}  // namespace

Dish cone2() {
    // The shop's list runs from 1 to 53 without a gap, and `products` is 53 too, so every product
    // is on the list; the two have to change together. Each Rub stands directly before the
    // RepeatDrop that strews what was grated. In the last step the four homes are 178 apart, and
    // decoratingPlace lies midway between the outer two: (388 + 922) / 2 = 655. If the homes move,
    // that point has to be worked out again. The `next` button keeps its x of 900, so it comes and
    // goes vertically.
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BasketShop>({
            .clip = "recipes/shops/cone2#shop",
            .products = 53,
            .list = {{{1, 4}, {5, 8}, {9, 15}, {16, 21}, {22, 26}, {27, 34}}, {{35, 41}, {42, 47}, {48, 53}}},
            .toCheckout = BasketShop::Way::Zoom,
        }),

        // 2. The dry mix.
        dryMix(),

        // 3. The custard.
        custard(),

        // 4. The batter.
        cone2Batter(),

        // 5. Cones into the tray.
        step<BouncingTray>({.clip = "recipes/bouncing_tray#cone2"}),

        // 6. The batter is piped into the cones.
        step<ScoopAndPipe>({.clip = "recipes/piping#cone2"}),

        // 7. Baking.
        step<TrayOven>({.clip = "recipes/oven#cone2"}),

        // 8. Grating chocolate.
        step<Rub>({.clip = "recipes/rubbing#chocolate"}),

        // 9. Curls onto the cakes.
        step<RepeatDrop>({.clip = "recipes/strewing#curls"}),

        // 10. Grating an orange.
        step<Rub>({.clip = "recipes/rubbing#orange"}),

        // 11. Zest onto the cakes.
        step<RepeatDrop>({.clip = "recipes/strewing#zest"}),

        // 12. The orange cream.
        step<Transfer>({.clip = "recipes/blending#oranges"}),

        // 13. The cream machine.
        step<ConeMachine>({.recipe = "cone2", .nextWaitsForFullTray = true}),

        // 14. Decorating and eating.
        step<Decorate>({
            .clip = "recipes/decorate#cone2",
            .homes = {{{388, 380}, {566, 380}, {744, 380}, {922, 380}}},
            .decoratingPlace = {655, 374},
            .creamLayer = "c1",
            .panels = {{.layers = {"c1"}}, {.layers = {"c2"}}, {.layers = {"c3"}}, {.layers = {"c4", "cc"}}},
            .next = {.shown = {900, 130}, .away = {900, -155}},
            .done = {1130, 626},
            .endScreen = {.again = {1010, 270}, .more = {1010, 390}},
        }),
    };
    // The prefix says `conenew2` where the clips say `cone2`, so it is spelled out and not built
    // from their name.
    return {.piecePrefix = "conenew2.level", .steps = std::move(steps)};
}

}  // namespace recipes
