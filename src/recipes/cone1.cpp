// Rainbow cone cakes.

#include "recipes/mechanisms.h"

namespace recipes {
namespace {

// Items 4 to 6 take almost the places of items 1 to 3 (x 660, 880 and 1100 against 620, 870 and
// 1120), so the first three have to fade by the time the others slide in. Items 1 and 2 go as soon
// as they are used, and item3 fades in the Swap that brings the second group. The one Mix comes
// last, when all six are in.
StepMaker cone1Batter() {
    using namespace bowl;
    std::vector<Action> actions{
        Intro{{{"bowl", {270, 420}}, {"item1", {620, 520}}, {"item2", {870, 550}}, {"item3", {1120, 520}}}},
        Pour{"item1"},
        Swap{.fade = {"item1"}},
        KnockEggs{"item2"},
        Swap{.fade = {"item2"}, .blocker = Blocker::None},
        Pour{"item3"},
        Swap{.fade = {"item3"}, .slides = {{"item4", {660, 520}}, {"item5", {880, 520}}, {"item6", {1100, 520}}}},
        Pour{"item4"},
        Pour{"item5"},
        Shake{"item6"},
        Mix{231},
    };
    return step<Bowl>({.clip = "recipes/cone1_bowls#batter", .actions = std::move(actions)});
}

// All four items come in with the Intro and stay to the end, so no Swap is needed between the
// pours.
StepMaker whippedCream() {
    using namespace bowl;
    std::vector<Action> actions{
        Intro{{{"bowl", {235, 420}},
               {"item1", {618, 540}},
               {"item2", {790, 525}},
               {"item3", {980, 480}},
               {"item4", {1174, 528}}}},
        Pour{"item1"},
        Pour{"item2"},
        Pour{"item3"},
        Pour{"item4"},
        Mix{111},
    };
    return step<Bowl>({.clip = "recipes/cone1_bowls#cream", .actions = std::move(actions)});
}

/// One jug is shared out over three bowls.
StepMaker split(std::string_view clip) {
    using namespace bowl;
    constexpr engine::Point bowlPlace{398, 500};
    // The same height with x negated, so the bowl leaves on a level line past the left edge.
    constexpr engine::Point bowlAway{-398, 500};
    // One slide for all three Intros, so the jug is brought to the same place for each bowl.
    constexpr Slide jug{"item1", {930, 500}};
    // Each round brings in a bowl and pours from the jug, whose usedLook goes from 2 to 3 to 4.
    // Bowls 1 and 2 then slide away to make room; bowl3 stays, as nothing follows it. The second
    // and third Intro name their bowl in nextBowl, while the first bowl is named in the settings
    // of the step below.
    std::vector<Action> actions{
        Intro{.slides = {{"bowl1", bowlPlace}, jug}},
        Pour{.item = "item1", .usedLook = 2},
        Swap{.slides = {{"bowl1", bowlAway}}, .blocker = Blocker::None},
        Intro{.slides = {{"bowl2", bowlPlace}, jug}, .nextBowl = "bowl2"},
        Pour{.item = "item1", .usedLook = 3},
        Swap{.slides = {{"bowl2", bowlAway}}, .blocker = Blocker::None},
        Intro{.slides = {{"bowl3", bowlPlace}, jug}, .nextBowl = "bowl3"},
        Pour{.item = "item1", .usedLook = 4},
    };
    // firstBowl is needed because the bowls are numbered here, where the other bowl steps slide in
    // a child called `bowl`. `clip` is a view that owns no characters; the callers pass literals,
    // which last for the whole run.
    return step<Bowl>({.clip = clip,
                       .firstBowl = "bowl1",
                       .glow = play::Glow::None,
                       .hint = {0, -100},
                       .actions = std::move(actions)});
}

/// Syrup is squeezed into one of those bowls by a pinch, and stirred in.
StepMaker tint(std::string_view clip) {
    using namespace bowl;
    // item2 is not poured: the Stir takes it and ends the step. Six steps of the dish use this
    // list, three for batter and three for cream, so a change here reaches all of them.
    std::vector<Action> actions{
        Intro{{{"bowl", {347, 500}}, {"item1", {700, 500}}, {"item2", {1000, 520}}}},
        Pour{"item1"},
        Stir{.item = "item2", .target = 29},
    };
    return step<Bowl>(
        {.clip = clip, .hint = {0, -100}, .parked = {0, -100}, .back = {0, -80}, .actions = std::move(actions)});
}

}  // namespace

Dish cone1() {
    // The shop's list runs without a gap from 1 to 48 while `products` is 52, so with numbers from
    // 1 the last four are on no list. The three bowls that `split` fills are followed by three
    // `tint` steps, both for the batter and for the cream. In the ScoopFill the passes go bowl1,
    // bowl2, bowl3, and the later two start at frames 22 and 42, so bowls and frames have to be
    // reordered together.
    std::vector<StepMaker> steps{
        // 1. Shopping.
        step<BasketShop>({
            .clip = "recipes/shops/cone1#shop",
            .products = 52,
            .list = {{{1, 6}, {7, 12}, {13, 15}, {16, 18}, {19, 25}, {26, 36}}, {{37, 42}, {43, 48}}},
            .jitter = Jitter::Centre::ShelfPlace,
        }),

        // 2. The batter.
        cone1Batter(),

        // 3. The batter is split into three bowls.
        split("recipes/cone1_bowls#split_batter"),

        // 4. The pink batter.
        tint("recipes/cone1_bowls#pink_batter"),

        // 5. The yellow batter.
        tint("recipes/cone1_bowls#yellow_batter"),

        // 6. The lilac batter.
        tint("recipes/cone1_bowls#lilac_batter"),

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
            .overlay = Overlay::HoldBatterBag,
        }),

        // 10. Baking.
        step<TrayOven>({.clip = "recipes/oven#cone1", .openMs = 0}),

        // 11. The whipped cream.
        whippedCream(),

        // 12. The cream is split into three bowls.
        split("recipes/cone1_bowls#split_cream"),

        // 13. The strawberry cream.
        tint("recipes/cone1_bowls#strawberry_cream"),

        // 14. The mint cream.
        tint("recipes/cone1_bowls#mint_cream"),

        // 15. The blueberry cream.
        tint("recipes/cone1_bowls#blueberry_cream"),

        // 16. The cream machine.
        step<ConeMachine>({.recipe = "cone1", .openMs = 0}),

        // 17. Decorating and eating.
        step<Decorate>({
            .clip = "recipes/decorate#cone1",
            .creamLayer = "c1",
            .panels = {{.layers = {"c1"}}, {.layers = {"c2"}}, {.layers = {"c3"}}, {.layers = {"c4", "cc"}}},
        }),
    };
    return {.piecePrefix = "conenew1.level", .steps = std::move(steps)};
}

}  // namespace recipes
