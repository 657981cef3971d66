/*
 * Serves, drops and combines ice creams on the shop floor and checks where each one ends up, what
 * is on it and what it costs. The tests build an ice cream, carry it to a named target, and then
 * read the contents of a hole, the score, or whether "iceCream" is still in the hand. A refused
 * drop leaves it there, and several tests go on from that state with dropOn, so the order of their
 * steps matters.
 */
#include <gmock/gmock.h>

#include "serving/shopkeeper.h"

namespace serving {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Lets go of a held ice cream over `path`.
void dropOn(Shopkeeper& keeper, std::string_view path) {
    // Makes no press, so the ice cream must already be in the hand, as it is after a refused
    // carry.
    keeper.move(keeper.centreOf(path));
    keeper.release(keeper.centreOf(path));
}

TEST(Floor, ShowsOnlyWhatTheLevelHasUnlocked) {
    // Each pair gives a path and the first level that shows it. The levels tried below lie on both
    // sides of several limits: "hole3" must be missing at 6 and there at 7, "hole4" missing at 14
    // and there at 15.
    const std::pair<std::string, int> unlocks[] = {
        {"up1_btn", 2}, {"chase_machin.hit", 3}, {"hole2", 5},  {"frt1.ap", 5}, {"hole3", 7},     {"lft_btn", 8},
        {"nut2", 8},    {"frt2.st", 14},         {"hole4", 15}, {"nut5", 17},   {"frt4.ora", 24}, {"nut8", 24}};
    for (const int level : {1, 2, 4, 6, 7, 14, 15, 24}) {
        const Shopkeeper keeper({.level = level});
        for (const auto& [path, from] : unlocks) EXPECT_EQ(keeper.sees(path), level >= from) << path << " at " << level;
    }
}

TEST(Floor, AWrongServeCostsCoinsAndALeavingCustomerTakesNothingMore) {
    Shopkeeper keeper({.level = 6});
    keeper.startDay();
    keeper.serveUntil(8);
    const int before = keeper.score();
    const int slot = keeper.nextCustomer();
    IceCream wrong = keeper.wishAt(slot);
    // No whole number equals 3 minus itself, so the nuts are sure to be wrong: 1 becomes 2 and 2
    // becomes 1.
    wrong.nuts = 3 - wrong.nuts;
    wrong.fruit = 2;
    const std::string first = keeper.build(wrong);
    // Built before the first is handed over, because the customer is gone 650 ms after the wrong
    // serve and the second has to be offered before that.
    const std::string second = keeper.build({});

    keeper.handOver(first, slot);
    EXPECT_EQ(keeper.score(), before - 3);
    EXPECT_EQ(keeper.frame(keeper.customer(slot) + ".ch"), 3);
    EXPECT_THAT(keeper.takeEffects(), Contains("noobj"));
    keeper.handOver(second, slot);
    EXPECT_EQ(keeper.score(), before - 3);
    EXPECT_TRUE(keeper.sees("iceCream")) << "it stays in the hand";
    // Held from before the customer goes, so that it can tell afterwards that this very node has
    // ceased to exist.
    const engine::Handle<> served = keeper.node(keeper.customer(slot));
    keeper.wait(650);
    EXPECT_FALSE(served);

    dropOn(keeper, "trash_mc");
    EXPECT_FALSE(keeper.sees("iceCream"));
    // Three coins for the wrong serve and one for the ice cream in the bin make four. The refused
    // second offer cost nothing.
    EXPECT_EQ(keeper.score(), before - 4);
    EXPECT_EQ(keeper.total(), before - 4);
}

TEST(Floor, TheCreamBelongsToItsCone) {
    Shopkeeper keeper({.level = 6});
    keeper.startDay();
    keeper.build({.cone = 2, .flavour = 2});
    keeper.touch("up1_btn");
    keeper.touch("machin.kit");
    keeper.carry("machin.kit", "hole1");
    EXPECT_EQ(keeper.read("ic1", "g"), (IceCream{.cone = 2, .flavour = 2})) << "put back and taken again";

    keeper.build({});
    keeper.carry("cone_mc", "machin.mac.hit");
    keeper.touch("up1_btn");
    keeper.carry("machin.kit", "hole2");
    EXPECT_FALSE(keeper.sees("ic2")) << "the new cone has had no cream";

    // The drag comes while the cream still flows and must fail without spoiling the cone: the same
    // move made later delivers the ice cream.
    keeper.tap("cream_mc");
    keeper.waitFrames(12);
    keeper.tap("up1_btn");
    keeper.drag(keeper.centreOf("machin.kit"), keeper.centreOf("hole2"));
    EXPECT_FALSE(keeper.sees("ic2")) << "the cream was still flowing";
    keeper.carry("machin.kit", "hole2");
    EXPECT_EQ(keeper.read("ic2", "g"), (IceCream{.flavour = 2}));
}

TEST(Floor, SauceNeedsAnIceCreamAndAMoment) {
    Shopkeeper keeper({.level = 8});
    keeper.startDay();
    keeper.carry(keeper.build({.sauce = 4}), "hole1");
    EXPECT_EQ(keeper.read("ic1", "g").sauce, 4);
    // Drops the effects gathered while building, so that the check below speaks of the press on
    // the empty machine alone.
    keeper.takeEffects();
    keeper.touch("chase_mc");
    EXPECT_THAT(keeper.takeEffects(), IsEmpty());

    // This ice cream is put in after that press and given a full second, long enough for a delayed
    // pour to show.
    keeper.carry(keeper.build({}), "chase_machin.hit");
    keeper.wait(1000);
    keeper.carry("chase_machin.hit", "hole2");
    EXPECT_EQ(keeper.read("ic2", "g").sauce, noExtra) << "the press on the empty machine poured nothing";

    keeper.carry(keeper.build({}), "chase_machin.hit");
    keeper.tap("chase_mc");
    keeper.carry("chase_machin.hit", "hole3");
    EXPECT_EQ(keeper.read("ic3", "g").sauce, noExtra) << "taken before the sauce came";
}

TEST(Floor, ARefusedIceCreamStaysInTheHand) {
    Shopkeeper keeper({.level = 6});
    keeper.startDay();
    keeper.carry(keeper.build({.sauce = 2}), "machin.mac.hit");
    EXPECT_TRUE(keeper.sees("iceCream")) << "the soft-serve machine takes back no sauce";
    dropOn(keeper, "hole1");
    keeper.carry(keeper.build({}), "hole2");
    // Takes the ice cream out of the second hole and offers it to the occupied first one. It is
    // refused, and so stays in the hand through the whole loop without being picked up again.
    keeper.carry("ic2", "hole1");
    for (const auto* target : {"machin.mac.hit", "chase_machin.hit", "hole1"}) {
        dropOn(keeper, target);
        EXPECT_TRUE(keeper.sees("iceCream")) << target;
    }

    // The nuts go on the ice cream in the first hole while the other is still held. The first
    // gains nuts 2 and keeps its sauce, and the held one must come down as plain as before.
    keeper.carry("nut1", "ic1");
    EXPECT_EQ(keeper.read("ic1", "g"), (IceCream{.sauce = 2, .nuts = 2}));
    dropOn(keeper, "hole2");
    EXPECT_FALSE(keeper.sees("iceCream"));
    EXPECT_EQ(keeper.read("ic2", "g"), IceCream{});
}

/// Moves `carrier` so that the middle of `moved`, one of its parts, comes to lie over the middle of `target`.
void bringOver(const Shopkeeper& keeper, std::string_view carrier, std::string_view moved, std::string_view target) {
    // Shifts the carrier by the distance between the two middles. With the carrier at x 100, the
    // part's middle at 130 and the target's at 250, it moves to 220. This holds as long as the
    // part moves one for one with its carrier.
    const engine::Point from = keeper.centreOf(moved);
    const engine::Point to = keeper.centreOf(target);
    engine::Node& node = keeper.node(carrier);
    node.moveTo({node.x() + to.x - from.x, node.y() + to.y - from.y});
}

TEST(Floor, OnlyTheFirstTargetInTurnTakesTheIceCream) {
    Shopkeeper keeper({.level = 6});
    keeper.startDay();
    const int slot = keeper.nextCustomer();
    const std::string place = engine::numbered("mc", slot);
    // Puts the hole and the customer under the same drop. The customer must take the ice cream and
    // the hole stay empty; below, the sauce machine takes precedence in the same way.
    bringOver(keeper, "tray_mc", "hole1.hit", place);
    keeper.carry(keeper.build({}), place);
    EXPECT_NE(keeper.frame(keeper.customer(slot) + ".verdict"), 1) << "the customer judged it";
    EXPECT_FALSE(keeper.sees("ic1"));
    EXPECT_FALSE(keeper.sees("iceCream"));

    bringOver(keeper, "tray_mc", "hole1.hit", "chase_machin.hit.hi");
    keeper.carry(keeper.build({}), "chase_machin.hit.hi");
    EXPECT_TRUE(keeper.sees("chase_machin.ice2"));
    EXPECT_FALSE(keeper.sees("ic1"));
}

TEST(Floor, NoDropCanMeanTwoThings) {
    const Shopkeeper keeper({.level = 25});
    const engine::Rect iceCream = keeper.node("iceCream").bounds();
    const std::vector<std::string> targets{"trash_mc", "machin.mac.hit", "chase_machin.hit.hi", "mc1", "mc2", "mc3",
                                           "mc4"};
    for (const auto& one : targets) {
        // Widens the target by a whole ice cream on each side, which is as far as one touching it
        // can extend. A target from 200 to 300 and an ice cream 40 wide give a reach from 160 to
        // 340. Another target outside that cannot be touched by the same drop.
        const engine::Rect area = keeper.node(one).bounds();
        const engine::Rect reach{area.x - iceCream.width, area.y - iceCream.height, area.width + 2 * iceCream.width,
                                 area.height + 2 * iceCream.height};
        for (const auto& other : targets) {
            EXPECT_EQ(reach.overlaps(keeper.node(other).bounds()), one == other) << one << " and " << other;
        }
    }
}

}  // namespace
}  // namespace serving
