// Cherry brownie cups.

#include "recipes/mechanisms.h"

namespace recipes {
namespace {

// The egg part comes first; then `mixegg` slides off at its own height, from x 398 to 2358, in the
// same Swap that brings in `bowl` and items 1 to 4. Items 5 to 7 come in when the first four fade.
// An item is poured or shaken only after the Swap that slides it in, so a new item needs a slide
// ahead of its own action.
StepMaker brownieBatter() {
    using namespace bowl;
    // beforeSwitch is set on item1 and item7, the two pours that a SwitchMix follows directly. If
    // a SwitchMix moves, or an action is put between the two, the flag has to be reconsidered. The
    // targets differ with the place in the list: 40 after the first item, 261 after the last.
    std::vector<Action> actions{
        Pause{1000},
        Swap{.slides = {{"mixegg", {398, 503}, 1000}, {"egg", {877, 498}, 1000}},
             .blocker = Blocker::None,
             .together = true},
        DropEggs{4},
        Swap{.fade = {"egg"},
             .slides = {{"mixegg", {2358, 503}, 1000},
                        {"bowl", {238, 361}, 1000},
                        {"item1", {623, 489}, 1000},
                        {"item2", {869, 513}, 1000},
                        {"item3", {1036, 512}, 1000},
                        {"item4", {1179, 443}, 1000}},
             .blocker = Blocker::None,
             .fadeMs = 1000},
        Pour{.item = "item1", .beforeSwitch = true},
        SwitchMix{.target = 40, .hint = {-60, -30}},
        Pour{"item2"},
        Shake{.item = "item3", .angle = -120},
        Pour{"item4"},
        Swap{.fade = {"item1", "item2", "item3", "item4"},
             .slides = {{"item5", {719, 453}, 1000}, {"item6", {943, 485}, 1000}, {"item7", {1118, 488}, 1000}}},
        Pour{"item5"},
        Pour{.item = "item6", .opens = Opens::OnFirstPress},
        Pour{.item = "item7", .beforeSwitch = true},
        SwitchMix{.target = 261, .hint = {-60, -30}},
    };
    // Designated initialisers must keep the order in which the fields are declared, so a new
    // setting goes in its declared place, not at the end. `actions` is moved from here and not
    // used again.
    return step<Bowl>({.clip = "recipes/mixer_bowls#brownie",
                       .hintHeight = 150,
                       .hint = {70, -100},
                       .parked = {200, -50},
                       .back = {200, -50},
                       .actions = std::move(actions)});
}

}  // namespace

// The nine steps are listed in playing order. Each is a mechanism chosen by the template argument
// and set up by the fields in its braces; a field that is left out takes the default of its type.
Dish brownie() {
    // In the shop the list ranges include both ends and leave no gap: 1-3, 4-5, 6-7, 8-14 and so
    // on to 65. Numbers 1 to 7 match the seven cupboard products, `wanted` covers the other 58
    // from 8 to 65, and neverWanted starts right after, at 66. A changed range therefore has to be
    // followed through all of these. The startFrames of the toppings are written out because their
    // steps are uneven: 2 + 19n fits up to 154, but then gives 173 where the table has 174.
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
        brownieBatter(),

        // 3. The biscuit bases.
        step<PressAndCut>({.clip = "recipes/biscuit_bases#brownie"}),

        // 4. Paper cups into the tray.
        step<BouncingTray>(
            {.clip = "recipes/bouncing_tray#brownie", .glow = play::Glow::OnHover, .hidesButtons = false}),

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
            .openMs = 0,
        }),

        // 7. The cream machine.
        step<CupMachine>({
            .recipe = "brownie",
            .startDelayMs = 2000,
            .nextSlideMs = 2000,
            .endDelayMs = 1000,
            .openMs = 0,
            .swappedPress = 3,
        }),

        // 8. Toppings.
        step<Topping>({
            .clip = "recipes/topping#brownie",
            .toolHomes = {{{1011, 373}, {1171, 364}, {155, 364}, {295, 348}}},
            .startFrames = {{{2, 21, 40, 59}, {78, 97, 116, 135}, {154, 174, 193, 211}, {231, 250, 269, 288}}},
        }),

        // 9. Decorating and eating.
        step<Decorate>({
            .clip = "recipes/decorate#brownie",
            .growth = 0.24,
            .creamLayer = "c1",
            .toppingLayer = "c2",
            .panels = {{.layers = {"c1"}},
                       {.layers = {"c2"}},
                       {.layers = {"c3"}},
                       {.layers = {"c4"}},
                       {.layers = {"c5"}},
                       {.layers = {"c6", "cc"}}},
            .pickSound = "objsound",
            .bites = {.offset = {20, 20}},
        }),
    };
    // The prefix has a capital B, unlike the clip names above, so the one cannot be derived from
    // the other.
    return {.piecePrefix = "Brownie.level", .steps = std::move(steps)};
}

}  // namespace recipes
