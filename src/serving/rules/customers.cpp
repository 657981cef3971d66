/*
 * Runs the queue at the counter: trySpawn fills a slot, wait moves the patience bars on, and serve
 * judges an ice cream against the wish. A customer who is leaving keeps the slot until remove is
 * called, so no new one can arrive there meanwhile.
 */
#include "serving/rules/customers.h"

#include "serving/rules/shuffle.h"
#include "serving/rules/wishes.h"

namespace serving {
namespace {

constexpr int lookCount = 4;

constexpr int impatientFrame = 100;
constexpr int angryFrame = 145;
constexpr int fullFrame = 160;

// Late in the game the first of every five right serves at each right-hand slot brings a second order.
constexpr int firstRepeatLevel = 10;
constexpr int firstRepeatSlot = 3;
constexpr int repeatCycle = 5;

Mood moodAt(int frame) {
    if (frame >= angryFrame) return Mood::Angry;
    return frame >= impatientFrame ? Mood::Impatient : Mood::Content;
}

}  // namespace

std::optional<int> Customers::trySpawn() {
    const int look = generateRandom(random_, 1, lookCount)[1];
    const int slot = generateRandom(random_, 1, slotCount)[1];
    if (at(slot)) return std::nullopt;
    slots_.at(slot - 1).customer = Customer{.look = look, .wish = drawWish(random_, level_, slot)};
    return slot;
}

void Customers::wait() {
    for (Slot& slot : slots_) {
        auto& customer = slot.customer;
        if (!customer || customer->leaving) continue;
        // Tested before the step is added, so a customer whose bar fills in this call stays until
        // the next. With a step of 20 the bar fills on call 798, at 15960 hundredths, and the
        // customer goes on call 799.
        if (barFrame(customer->waited) >= fullFrame) {
            customer.reset();
        } else {
            customer->waited += level_.patienceStep;
            customer->mood = moodAt(barFrame(customer->waited));
        }
    }
}

Verdict Customers::serve(int slot, const IceCream& iceCream) {
    Slot& place = slots_.at(slot - 1);
    Customer& customer = place.customer.value();
    const bool right = iceCream == customer.wish;
    const bool repeats = level_.number >= firstRepeatLevel && slot >= firstRepeatSlot;
    // The count belongs to the slot and outlives its customers; serves 1, 6 and 11 leave a
    // remainder of 1. The order of the tests keeps wrong serves and early levels from counting.
    if (right && repeats && ++place.rightServes % repeatCycle == 1) {
        customer.wish = drawRepeatWish(random_, level_, slot);
        return Verdict::RightAndOrdersAgain;
    }
    customer.leaving = true;
    customer.mood = right ? Mood::Content : Mood::Angry;
    return right ? Verdict::Right : Verdict::Wrong;
}

}  // namespace serving
