// Strawberry cupcakes.

#include "recipes/mechanisms.h"

namespace recipes {
namespace {

StepMaker cupcakeBatter() {
    using namespace bowl;
    // There is no Intro, so the first Swap fades nothing and only brings the egg bowl and the
    // eggs. The second clears them away: mixegg keeps its height of 503 and moves 2358 - 398 =
    // 1960 to the right, while the mixing bowl and three items slide in. Both pours marked
    // beforeSwitch, item1 and item8, stand directly before a SwitchMix, so keep each pair
    // together. Item1 stays on the table through the first mix and fades later with item2 and
    // item3.
    std::vector<Action> actions{
        Swap{.slides = {{"mixegg", {398, 503}, 1000}, {"egg", {877, 498}, 1000}},
             .blocker = Blocker::None,
             .together = true},
        DropEggs{3},
        Swap{.fade = {"egg"},
             .slides = {{"mixegg", {2358, 503}, 1000},
                        {"bowl", {346, 313}, 1000},
                        {"item1", {642, 483}, 1000},
                        {"item2", {919.2, 440}, 1000},
                        {"item3", {1158.9, 451}, 1000}},
             .blocker = Blocker::None,
             .fadeMs = 1000},
        Pour{.item = "item1", .beforeSwitch = true},
        SwitchMix{.target = 40, .hint = {-220, -20}, .hintAfter = engine::Point{-220, -10}},
        Pour{"item2"},
        Pour{"item3"},
        Swap{.fade = {"item1", "item2", "item3"},
             .slides = {{"item4", {631, 487}, 1000}, {"item5", {878, 474}, 1000}, {"item6", {1072, 460}, 1000}}},
        Pour{"item4"},
        Shake{.item = "item5", .parked = engine::Point{70, -80}, .angle = -120},
        Pour{.item = "item6", .parked = engine::Point{50, -80}, .opens = Opens::OnFirstPress},
        Swap{.fade = {"item4", "item5", "item6"},
             .slides = {{"item7", {676, 450}, 1000}, {"item8", {915, 433}, 1000}},
             .together = true},
        Pour{.item = "item7", .parked = engine::Point{50, -80}},
        Pour{.item = "item8", .beforeSwitch = true},
        SwitchMix{.target = 290, .hint = {-220, -20}},
    };
    // These offsets are for the step as a whole; the rows for item5, item6 and item7 bring a
    // parked offset of their own, closer in than the 100 here.
    return step<Bowl>({.clip = "recipes/mixer_bowls#cupcake",
                       .hintHeight = 150,
                       .hint = {0, -120},
                       .parked = {100, -80},
                       .back = {100, -100},
                       .actions = std::move(actions)});
}

}  // namespace

Dish cupcake() {
    // The eight list ranges run without a gap from 1 to 36, which is also the wanted range, and
    // the unwanted products start right after it at 37. There are eight spots as well, one for
    // each range, so a new range needs a new spot and a shift of the later numbers. In Decorate
    // the four routes stand in the order of the four panels: the first two leave to the left, to x
    // -299, and the last two to the right, to x 1643. The bites set a radius but no area, so a
    // press counts wherever it falls on the stage.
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
        cupcakeBatter(),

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
            .openMs = 0,
        }),

        // 5. The cream machine.
        step<CupMachine>(
            {.recipe = "cupcake", .startDelayMs = 2000, .nextSlideMs = 2000, .endDelayMs = 1000, .openMs = 0}),

        // 6. Decorating and eating.
        step<Decorate>({
            .clip = "recipes/decorate#cupcake",
            .homes = {{{498, 382}, {597, 485}, {702, 376}, {800, 483}}},
            .decoratingPlace = {649, 426},
            .growth = 0.26,
            .creamLayer = "cream",
            .panels = {{.layers = {"c1", "cc1"}}, {.layers = {"c2"}}, {.layers = {"c3"}}, {.layers = {"c4"}}},
            .panelRoutes = {{.shown = {181, 265}, .away = {-299, 197}},
                            {.shown = {181, 541}, .away = {-299, 474}},
                            {.shown = {1103, 265}, .away = {1643, 196}},
                            {.shown = {1103, 541}, .away = {1643, 473}}},
            .next = {.shown = {612, 204}, .away = {654, -155}},
            .done = {350, 546},
            .pickSound = "objsound",
            .bites = {.radius = 40},
            .endScreen = {.again = {854, 270}, .more = {854, 485}},
        }),
    };
    // The prefix is joined to the step's number as it stands, capital letter included: step 2 is
    // Cupcake.level2.
    return {.piecePrefix = "Cupcake.level", .steps = std::move(steps)};
}

}  // namespace recipes
