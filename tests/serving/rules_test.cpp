/*
 * Exercises the serving rules directly: picks from a pool, wishes, customers, the till and the
 * purchase of time. No stage or player is involved, so frames and coins are plain numbers that the
 * tests advance themselves. Where chance plays a part, the generator gets a fixed seed, so a run
 * repeats exactly. Most expectations sit on both sides of a limit, so a rule that shifts by one
 * level, slot, unit or coin shows up.
 */
#include <gmock/gmock.h>

#include <map>

#include "serving/rules/customers.h"
#include "serving/rules/shuffle.h"
#include "serving/rules/till.h"
#include "serving/rules/time_purchase.h"
#include "serving/rules/wishes.h"

namespace serving {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The caller cannot choose where a customer appears, so this tries until one stands at the slot;
// others may arrive meanwhile. The level must be able to fill the slot, or the loop never ends.
void spawnAt(Customers& customers, int slot) {
    while (!customers.at(slot)) customers.trySpawn();
}

TEST(Shuffle, FavoursTheMiddleOfThePool) {
    engine::Random random(1);
    // Both bounds are included, so 5 to 5 holds one value, and an upper bound below the lower one
    // gives an empty pool.
    EXPECT_THAT(generateRandom(random, 5, 5), ElementsAre(5));
    EXPECT_THAT(generateRandom(random, 1, 0), IsEmpty());

    constexpr int draws = 24'000;
    std::map<int, double> first;
    std::map<int, double> second;
    for (int draw = 0; draw < draws; ++draw) {
        const auto shuffled = generateRandom(random, 1, 4);
        // Each draw adds 24/draws, which turns the counts into 24ths. The expected figures fit a
        // pick that gives the two ends of the remaining pool half the weight of an inner place.
        // First pick: 4, 8, 8, 4. Value 1 comes second if 2, 3 or 4 went first (8 + 8 + 4 = 20)
        // and it is then picked at an end of three (1/4), which makes 5.
        first[shuffled[0]] += 24.0 / draws;
        second[shuffled[1]] += 24.0 / draws;
    }
    for (const int value : {1, 2, 3, 4}) {
        const bool outer = value == 1 || value == 4;
        // With 24,000 draws the standard deviation is about 0.07 of these units, so 0.25 leaves
        // room for chance but still tells 5 from 4 and 7 from 8.
        EXPECT_NEAR(first[value], outer ? 4 : 8, 0.25) << value;
        EXPECT_NEAR(second[value], outer ? 5 : 7, 0.25) << value;
    }
}

TEST(Wishes, UseAllThatTheLevelOffersAndNothingElse) {
    engine::Random random(1);
    for (int number = 1; number <= lastLevel; ++number) {
        const Level level = makeLevel(number);
        IceCream most;
        for (int draw = 0; draw < 200; ++draw) {
            const int slot = draw % slotCount + 1;
            const IceCream wish = drawWish(random, level, slot);
            // In levels 2 to 7 the slot decides whether cone and flavour match: they do from slot
            // 3 up, and never below it.
            if (number >= 2 && number <= 7) {
                EXPECT_EQ(wish.cone == wish.flavour, slot >= 3);
            }
            for (const auto layer :
                 {&IceCream::cone, &IceCream::flavour, &IceCream::sauce, &IceCream::nuts, &IceCream::fruit}) {
                // Keeping the highest value seen of every layer catches a draw beyond the level's
                // offer as well as a top kind that never comes up.
                most.*layer = std::max(most.*layer, wish.*layer);
            }
        }
        // The extras reach one more than their number of kinds because one value is taken by "no
        // extra".
        EXPECT_EQ(most, (IceCream{level.cones, level.flavours, level.sauces + 1, level.nuts + 1, level.fruits + 1}))
            << "level " << number;
    }
}

TEST(Customers, LoseTheirTemperAndThenLeave) {
    engine::Random random(1);
    Customers customers(makeLevel(1), random);
    spawnAt(customers, 2);
    std::map<Mood, int> lastFrameIn;
    for (int frame = 0; customers.at(2); ++frame) {
        // Overwritten on every frame, so the map ends with the last frame of each mood. Frame 0 is
        // before the first wait: content covers 0 to 497 (498 frames), impatient the next 225 and
        // angry the last 76.
        lastFrameIn[customers.at(2)->mood] = frame;
        customers.wait();
    }
    EXPECT_EQ(lastFrameIn, (std::map<Mood, int>{{Mood::Content, 497}, {Mood::Impatient, 722}, {Mood::Angry, 798}}));
}

TEST(Customers, OrderAgainAtEveryFifthRightServeOnTheRight) {
    const auto repeats = [](int level, int slot) {
        engine::Random random(1);
        Customers customers(makeLevel(level), random);
        std::vector<int> found;
        for (int serve = 1; serve <= 11; ++serve) {
            spawnAt(customers, slot);
            // The wrong serve before each right one shows that wrong serves do not advance the
            // count of five.
            EXPECT_EQ(customers.serve(slot, {.cone = 0}), Verdict::Wrong);
            customers.remove(slot);
            spawnAt(customers, slot);
            // Passing a copy keeps the served ice cream fixed even if the call gives the customer
            // a new wish.
            if (customers.serve(slot, IceCream(customers.at(slot)->wish)) == Verdict::RightAndOrdersAgain) {
                EXPECT_TRUE(customers.isWaiting(slot));
                found.push_back(serve);
            }
            customers.remove(slot);
        }
        return found;
    };
    EXPECT_THAT(repeats(10, 3), ElementsAre(1, 6, 11));
    EXPECT_THAT(repeats(25, 4), ElementsAre(1, 6, 11));
    EXPECT_THAT(repeats(10, 2), IsEmpty());
    EXPECT_THAT(repeats(9, 3), IsEmpty());
}

TEST(Till, SparesASmallScore) {
    struct Case {
        IceCream sold;
        void (*mishap)(Till&);
        int left;
    };
    const auto wrong = [](Till& till) { till.fineWrongServe(); };
    const Case cases[] = {
        {{.sauce = 2}, wrong, 5},
        {{.sauce = 2, .fruit = 3}, wrong, 3},
        {{.sauce = 4, .nuts = 9, .fruit = 5}, wrong, 4},
        {{}, [](Till& till) { till.chargeForWaste(3); }, 2},
        {{}, [](Till& till) { till.chargeForWaste(2), till.chargeForWaste(2); }, 3},
    };
    for (const auto& [sold, mishap, left] : cases) {
        // The till works on the caller's total as well as its own score, so a case that leaves 5
        // must end with a total of 105.
        int total = 100;
        Till till(total);
        till.sell(sold);
        mishap(till);
        EXPECT_EQ(till.score(), left);
        EXPECT_EQ(total, 100 + left);
    }
}

TEST(TimePurchase, NeedsCoinsToSpare) {
    // A unit costs 20 coins. From 22, one purchase leaves 2, the second is refused, and so is the
    // minus, until the refund restores 22. From 24 the purchase leaves 4, and there the minus does
    // give the 20 back. With 21 nothing is bought at all.
    for (const auto& [before, bought, afterMinus] : {std::tuple{21, 0, 21}, {22, 1, 2}, {23, 1, 3}, {24, 1, 24}}) {
        TimePurchase purchase;
        int total = before;
        purchase.addUnit(total);
        purchase.addUnit(total);
        EXPECT_EQ(purchase.units(), bought) << before;
        purchase.removeUnit(total);
        EXPECT_EQ(total, afterMinus);
        purchase.refund(total);
        EXPECT_EQ(total, before);
    }
}

TEST(TimePurchase, SlowsTheBarByUnitsAndLevel) {
    const std::map<int, std::vector<int>> byUnits{{0, {2, 3, 3, 3}}, {4, {2, 3, 3, 3}},  {5, {4, 3, 3, 3}},
                                                  {6, {4, 4, 4, 4}}, {10, {4, 4, 4, 4}}, {11, {4, 4, 4, 5}}};
    for (const auto& [units, expected] : byUnits) {
        TimePurchase purchase;
        // The total must cover the largest case, since a refused unit would keep this loop
        // running.
        for (int total = 1000; purchase.units() < units;) purchase.addUnit(total);
        EXPECT_EQ(purchase.slowdownFor(9, 1), 1) << "not confirmed";
        purchase.setConfirmed(true);
        std::vector<int> slowdowns;
        // The levels stand in pairs around the changes at 9/10 and 18/19, as the unit counts do
        // around 4/5, 5/6 and 10/11.
        for (const int level : {9, 10, 18, 19}) slowdowns.push_back(purchase.slowdownFor(level, 1));
        EXPECT_EQ(slowdowns, expected) << units << " units";
    }
    EXPECT_EQ(makeLevel(1, 5).timeStep, 9);
    EXPECT_EQ(makeLevel(24, 5).timeStep, 4);
    EXPECT_EQ(makeLevel(25, 5).timeStep, 3);
}

}  // namespace
}  // namespace serving
