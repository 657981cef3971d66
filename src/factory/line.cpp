/*
 * Moves cups through their steps as a state machine. `dispatch` walks the line from the front and
 * lets an idle cup begin its next step if the way is free and the part it needs is confirmed. A
 * begun step stays busy until `finishStep`, while the carrier and the lift are released by calls
 * of their own. After such a change `dispatch` has to run again for waiting cups to go on.
 */
#include "factory/line.h"

#include <algorithm>
#include <optional>

#include "factory/order_book.h"

namespace factory {
namespace {

Step after(Step step) {
    return static_cast<Step>(static_cast<int>(step) + 1);
}

/// The part of its order that a step waits for.
std::optional<Machine> partNeededBy(Step step) {
    switch (step) {
        case Step::Fetch: return Machine::Cup;
        case Step::Lower: return Machine::Flavour;
        case Step::Cream: return Machine::Cream;
        case Step::Topping: return Machine::Topping;
        default: return std::nullopt;
    }
}

bool hasFinished(const Cup& cup, Step step) {
    return cup.step > step || (cup.step == step && !cup.busy);
}

}  // namespace

int Line::addCup() {
    // Numbers start at 1 here as in `OrderBook`, which is how `begin` finds the order that belongs
    // to a cup.
    cups_.push_back({.order = ++cupsMade_});
    return cupsMade_;
}

std::vector<Cup> Line::dispatch(const OrderBook& orders) {
    std::vector<Cup> sent;
    const Cup* ahead = nullptr;
    for (Cup& cup : cups_) {
        if (!cup.busy && cup.step != Step::Exit && begin(cup, ahead, orders)) {
            sent.push_back(cup);
        }
        ahead = &cup;
    }
    return sent;
}

void Line::finishStep(int order) {
    std::ranges::find(cups_, order, &Cup::order)->busy = false;
}

const Cup* Line::find(int order) const {
    const auto cup = std::ranges::find(cups_, order, &Cup::order);
    return cup == cups_.end() ? nullptr : &*cup;
}

bool Line::beltRuns() const {
    return std::ranges::any_of(cups_, [](const Cup& cup) {
        return cup.busy && (cup.step == Step::ToCream || cup.step == Step::ToTopping || cup.step == Step::Exit);
    });
}

bool Line::hasRoomFor(Step step, const Cup* ahead) const {
    switch (step) {
        case Step::Fetch: return carrierHome_;
        case Step::SetDown: return !ahead || ahead->step >= Step::Lower;
        case Step::Lower: return liftHome_;
        // A cup ahead that is still busy in `ToTopping` blocks the way; once it is idle there, the
        // next may follow.
        case Step::ToCream: return !ahead || hasFinished(*ahead, Step::ToTopping);
        // Only the first cup may go on, so the one behind waits for `removeFirstCup`, even while
        // its predecessor is in `Exit`.
        case Step::ToTopping: return !ahead;
        default: return true;
    }
}

bool Line::begin(Cup& cup, const Cup* ahead, const OrderBook& orders) {
    const Step step = after(cup.step);
    if (!hasRoomFor(step, ahead)) {
        return false;
    }
    if (const auto part = partNeededBy(step)) {
        // An unconfirmed part leaves `noItem` here and the cup in its old step, to be tried again
        // at the next `dispatch`. The carrier and the lift are claimed only after this check, so a
        // refused cup holds neither.
        cup.made[*part] = orders.confirmed(cup.order)[*part];
        if (cup.made[*part] == noItem) {
            return false;
        }
    }
    if (step == Step::Fetch) {
        carrierHome_ = false;
        lastFetched_ = cup.order;
    } else if (step == Step::Lower) {
        liftHome_ = false;
    }
    cup.step = step;
    cup.busy = true;
    return true;
}

}  // namespace factory
