// Banana biscuit sundaes.

#include "recipes/mechanisms.h"

namespace recipes {
namespace {

StepMaker bananaMilk() {
    using namespace bowl;
    // One item at a time stands beside the bowl, and each Swap fades the one just used as it
    // brings the next. The numbers in the names are not the order of use: item3 is mashed before
    // item2 comes in to stir.
    std::vector<Action> actions{
        Intro{{{"bowl", {479, 465}}, {"item1", {902, 447}}}},
        Pour{"item1"},
        Swap{.fade = {"item1"}, .slides = {{"item3", {1010, 520}}}, .blocker = Blocker::None},
        Mash{"item3"},
        Swap{.fade = {"item3"}, .slides = {{"item2", {1090, 402}}}, .blocker = Blocker::None},
        Stir{.item = "item2", .target = 50, .overlay = Overlay::HoldHandMixer},
    };
    // The batter step sets only the hint offset and leaves parked and back at their defaults; this
    // one gives all three, so a change to those defaults would not reach it.
    return step<Bowl>({.clip = "recipes/cone4_bowls#banana_milk",
                       .glow = play::Glow::Lingers,
                       .hint = {0, -100},
                       .parked = {0, -100},
                       .back = {0, -80},
                       .actions = std::move(actions)});
}

StepMaker cone4Batter() {
    using namespace bowl;
    // The order matters most around item5, which stirs twice. After its first Stir the next Swap
    // has no fade, so item5 keeps its place on the right, and item9 and item8 come in on the left,
    // at x 225 and 200. Refill then needs item8 and item5 on the table together. Only after the
    // second Stir does a Swap fade item5. The targets on this one bowl keep rising: 88, 130, 201.
    // The bottle's name must stay spelled alike in the three rows that use it: the Swap that
    // brings it, Spoonful, and the Swap that fades it with its spoon, item2.
    std::vector<Action> actions{
        Intro{{{"bowl", {544, 493}}, {"item1", {985, 468}}}},
        Pour{"item1"},
        Swap{.fade = {"item1"}, .slides = {{"venilla", {960, 480}}}, .blocker = Blocker::WhileFading},
        Spoonful{.bottle = "venilla", .spoon = {"item2", {1140, 539}}},
        Swap{.fade = {"venilla", "item2"}, .slides = {{"item3", {999, 458}}}, .blocker = Blocker::None},
        Pour{"item3"},
        Swap{.fade = {"item3"}, .slides = {{"item4", {990, 460}}}, .blocker = Blocker::WhileFading},
        Pour{"item4"},
        Swap{.fade = {"item4"}, .slides = {{"item5", {1160, 406}}}, .blocker = Blocker::WhileFading},
        Stir{.item = "item5", .target = 88, .overlay = Overlay::HoldHandMixer},
        Pause{.ms = 500, .blocksProps = true},
        Swap{.slides = {{"item9", {225, 509}}}, .blocker = Blocker::WhileFading},
        Mash{"item9"},
        Swap{.fade = {"item9"}, .slides = {{"item8", {200, 500}}}, .blocker = Blocker::WhileFading},
        Refill{.item = "item8", .into = "item5"},
        Stir{.item = "item5", .target = 130, .overlay = Overlay::HoldHandMixer, .usedLook = 1},
        Swap{.fade = {"item5"}, .slides = {{"item6", {982, 466}}}, .blocker = Blocker::WhileFading},
        Pour{.item = "item6", .opens = Opens::InHand, .lid = "it"},
        Swap{.fade = {"item6"}, .slides = {{"item7", {1118, 406}}}, .blocker = Blocker::WhileFading},
        Stir{.item = "item7", .target = 201, .overlay = Overlay::HoldHandMixer},
    };
    return step<Bowl>({.clip = "recipes/cone4_bowls#batter",
                       .glow = play::Glow::Lingers,
                       .hint = {0, -100},
                       .actions = std::move(actions)});
}

StepMaker crumbsIntoBatter() {
    using namespace bowl;
    // The Swap has to come between the two rows, since item2 slides to {1046, 533}, almost where
    // item1 stands at {997, 525}.
    std::vector<Action> actions{
        Intro{{{"bowl", {560, 505}}, {"item1", {997, 525}}}},
        Pour{"item1"},
        Swap{.fade = {"item1"}, .slides = {{"item2", {1046, 533}}}, .blocker = Blocker::None},
        Stir{.item = "item2", .target = 41},
    };
    // No parked offset is given here, so that one keeps its default, while hint and back are the
    // same as for the banana milk.
    return step<Bowl>({.clip = "recipes/cone4_bowls#crumbs",
                       .glow = play::Glow::Lingers,
                       .hint = {0, -100},
                       .back = {0, -80},
                       .actions = std::move(actions)});
}

}  // namespace

Dish cone4() {
    // The shop names its products by number, and the tables must agree. Each range in the list is
    // either stowed or shelved: 23 to 40, for example, is split into 23 to 34, stowed behind itt5,
    // and 35 to 40, shelved. The two ranges in faces hold twelve products each. The hinted
    // product, 45, lies in the listed range 43 to 47. The crumbs step comes after the chopping and
    // before the batter goes into the cups. In the last step the button leaves straight up, from y
    // 64 to -155 at the same x.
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
            .hinted = 45,
            .scans = 7,
        }),

        // 2. The banana milk.
        bananaMilk(),

        // 3. The batter.
        cone4Batter(),

        // 4. Cutting biscuits.
        step<Chop>({.clip = "recipes/chopping#biscuits"}),

        // 5. Crumbs into the batter.
        crumbsIntoBatter(),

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
            .glow = play::Glow::Lingers,
            .cups = 4,
            .cream = "cc",
            .overlay = Overlay::HoldCreamBag,
            .dropSound = "scratch",
        }),

        // 9. Fruit on the cream.
        step<Garnish>({.clip = "recipes/garnishing#cone4"}),

        // 10. The ice-cream dispenser.
        step<Dispenser>({.clip = "recipes/sundaes#dispenser_step", .deliveryPlace = {1019, 256}}),

        // 11. The decorating train.
        step<Train>({
            .clip = "recipes/sundaes#train_step",
            .buttonPlace = {1105, 64},
            .buttonAway = {1105, -155},
            .endScreen = {.again = {440, 80}, .more = {720, 80}},
        }),
    };
    // The prefix is a view and owns no text, so it must point at something that outlives the Dish,
    // as a literal does; a string built in this function would be gone on return.
    return {.piecePrefix = "conenew4.level", .steps = std::move(steps), .opensWithButtonsOnTop = true};
}

}  // namespace recipes
