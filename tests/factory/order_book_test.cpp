/*
 * Checks the order book, which collects the parts confirmed for a queue of cards and judges
 * finished sundaes against the front one. A verdict and the queue's move are separate calls, and
 * presses may come between them.
 */
#include "factory/order_book.h"

#include <gtest/gtest.h>

namespace factory {
namespace {

using Press = OrderBook::Press;

constexpr Sundae wish{{1, 3, 1, 2}};

// Confirms one part per machine on the current card. The last press is the one that completes a
// card begun empty, so its result is returned.
Press completeCard(OrderBook& orders) {
    Press last = Press::Ignored;
    for (const Machine machine : machines) {
        last = orders.confirm(machine, wish[machine]);
    }
    return last;
}

TEST(OrderBook, TakesPartsInAnyOrderAndOnlyTheCupTypeIsFinal) {
    OrderBook orders([] { return wish; });
    EXPECT_EQ(orders.confirm(Machine::Flavour, 2), Press::Recorded);
    EXPECT_EQ(orders.confirm(Machine::Cup, 4), Press::Recorded);
    // A second cup type is ignored, while the flavour below may still change from 2 to 7 until the
    // card is complete.
    EXPECT_EQ(orders.confirm(Machine::Cup, 5), Press::Ignored);
    EXPECT_EQ(orders.confirm(Machine::Flavour, 7), Press::Recorded);
    EXPECT_EQ(orders.confirm(Machine::Topping, 9), Press::Recorded);
    EXPECT_EQ(orders.confirm(Machine::Cream, 8), Press::Completed);
    EXPECT_EQ(orders.find(1)->confirmed, (Sundae{{4, 7, 8, 9}}));
    EXPECT_EQ(orders.confirming(), 2);
}

TEST(OrderBook, ACardCompletedBetweenVerdictAndQueueMoveKeepsItsNumber) {
    OrderBook orders([] { return wish; });
    for (int card = 1; card < queueLength; ++card) {
        ASSERT_EQ(completeCard(orders), Press::Completed);
    }
    for (int number = 1; number <= 1200; ++number) {
        // The last card in the queue takes no part until the front one has been judged. It can
        // then be completed even before the queue moves.
        ASSERT_EQ(orders.confirm(Machine::Cup, 1), Press::MustWait);
        ASSERT_TRUE(orders.judge(wish));
        ASSERT_EQ(completeCard(orders), Press::Completed);
        orders.moveOn();
        ASSERT_EQ(orders.confirming(), number + queueLength);
        ASSERT_EQ(orders.queue().back().confirmed, Sundae{});
    }
    EXPECT_EQ(orders.queue().size(), queueLength);
}

TEST(OrderBook, OneWrongPartSpoilsACup) {
    OrderBook orders([] { return wish; });
    for (const Machine machine : machines) {
        Sundae made = wish;
        // One part is off by one in each round, so every machine's part is shown to matter.
        ++made[machine];
        completeCard(orders);
        EXPECT_FALSE(orders.judge(made)) << numberOf(machine);
        orders.moveOn();
    }
}

}  // namespace
}  // namespace factory
