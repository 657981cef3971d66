#pragma once

#include "factory/items.h"

#include <deque>
#include <functional>

namespace factory {

inline constexpr int queueLength = 6;

struct Order {
    int number = 0;
    Sundae wish;
    Sundae confirmed;
};

/// The queue of customers, and what the player has confirmed for each.
///
/// Orders are known by number, never by their place in the queue: a judged order stays at the front until its
/// customer has left, and presses go on meanwhile.
class OrderBook {
public:
    enum class Press { Recorded, Completed, Ignored, MustWait };

    explicit OrderBook(std::function<Sundae()> drawWish);

    /// Records a machine's pick in the order being confirmed. A cup type is final, since the carrier leaves with it.
    Press confirm(Machine machine, int item);

    /// Judges the oldest open order, and returns whether `made` is what its customer wished for.
    bool judge(const Sundae& made);

    /// Sends the judged customer away and lets a new one in.
    void moveOn();

    /// Always `queueLength` orders.
    [[nodiscard]] const std::deque<Order>& queue() const { return queue_; }
    /// Null for an order that has left the queue or not yet entered it.
    [[nodiscard]] const Order* find(int number) const;
    /// Nothing for an order that is not in the queue.
    [[nodiscard]] Sundae confirmed(int number) const;

    /// The number of the order that presses record into.
    [[nodiscard]] int confirming() const { return confirming_; }
    [[nodiscard]] int oldestOpen() const { return oldestOpen_; }

private:
    void admit();
    [[nodiscard]] std::size_t placeOf(int number) const;

    std::function<Sundae()> drawWish_;
    std::deque<Order> queue_;
    int nextNumber_ = 1;
    int confirming_ = 1;
    int oldestOpen_ = 1;
};

}  // namespace factory
