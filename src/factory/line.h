#pragma once

#include "factory/items.h"

#include <deque>
#include <vector>

namespace factory {

class OrderBook;

/// What happens to a cup, in order.
enum class Step { Waiting, Fetch, Lining, SetDown, Settle, Lower, Flavour, ToCream, Cream, ToTopping, Topping, Exit };

struct Cup {
    int order = 0;
    Step step = Step::Waiting;
    /// Whether `step` is still under way.
    bool busy = false;
    /// What has been put into it so far.
    Sundae made;
};

/// Decides when each cup may take its next step. It knows no durations: whoever carries a step out reports its end.
/// Cups never overtake each other, and there is one for each card that is out.
class Line {
public:
    /// Puts the cup of the next order at the start of the line, and returns that order's number.
    int addCup();

    /// Begins every step that can begin now, and returns the cups that it sent on.
    std::vector<Cup> dispatch(const OrderBook& orders);
    void finishStep(int order);
    void removeFirstCup() { cups_.pop_front(); }

    void carrierCameHome() { carrierHome_ = true; }
    void liftCameHome() { liftHome_ = true; }

    /// Null once the cup has left the line.
    [[nodiscard]] const Cup* find(int order) const;
    /// The order last started on the carrier, or 0.
    [[nodiscard]] int lastFetched() const { return lastFetched_; }
    [[nodiscard]] bool beltRuns() const;

private:
    [[nodiscard]] bool hasRoomFor(Step step, const Cup* ahead) const;
    bool begin(Cup& cup, const Cup* ahead, const OrderBook& orders);

    std::deque<Cup> cups_;
    int cupsMade_ = 0;
    int lastFetched_ = 0;
    bool carrierHome_ = true;
    bool liftHome_ = true;
};

}  // namespace factory
