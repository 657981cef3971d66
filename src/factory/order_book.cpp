/*
 * Keeps a window of consecutive orders in a deque, with two counters that run over it:
 * `confirming_` for presses and `oldestOpen_` for verdicts. `judge` advances its counter at once,
 * while the window shifts only with `moveOn`.
 */
#include "factory/order_book.h"

#include <algorithm>
#include <utility>

namespace factory {

OrderBook::OrderBook(std::function<Sundae()> drawWish) : drawWish_(std::move(drawWish)) {
    for (int place = 0; place < queueLength; ++place) {
        admit();
    }
}

OrderBook::Press OrderBook::confirm(Machine machine, int item) {
    // With order 1 unjudged and order 6 being confirmed, 6 - 1 + 1 = 6 cards are out and the press
    // must wait. Once 1 is judged the count is 5, and order 6 takes presses at index 5 even before
    // `moveOn` has run.
    const int cardsOut = confirming_ - oldestOpen_ + 1;
    if (cardsOut >= queueLength) {
        return Press::MustWait;
    }
    Sundae& confirmed = queue_.at(placeOf(confirming_)).confirmed;
    if (machine == Machine::Cup && confirmed[machine] != noItem) {
        return Press::Ignored;
    }
    confirmed[machine] = item;
    if (std::ranges::count(confirmed.values, noItem) > 0) {
        return Press::Recorded;
    }
    ++confirming_;
    return Press::Completed;
}

bool OrderBook::judge(const Sundae& made) {
    return queue_.at(placeOf(oldestOpen_++)).wish == made;
}

void OrderBook::moveOn() {
    queue_.pop_front();
    admit();
}

const Order* OrderBook::find(int number) const {
    return number >= queue_.front().number && number < nextNumber_ ? &queue_[placeOf(number)] : nullptr;
}

Sundae OrderBook::confirmed(int number) const {
    const Order* order = find(number);
    return order ? order->confirmed : Sundae{};
}

void OrderBook::admit() {
    queue_.push_back({.number = nextNumber_++, .wish = drawWish_()});
}

std::size_t OrderBook::placeOf(int number) const {
    return static_cast<std::size_t>(number - queue_.front().number);
}

}  // namespace factory
