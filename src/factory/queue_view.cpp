/*
 * Draws the order book onto clips that keep their places: when the queue moves, `mirror` repaints
 * each place with the order that now stands there. It reads `orders_` afresh and keeps no copy, so
 * it has to be called again after a change in the book or the selection. `dismissFirst` animates
 * only the first place and leaves the change of the book to its caller.
 */
#include "factory/queue_view.h"

#include "engine/stage.h"
#include "engine/text_field.h"

namespace factory {
namespace {

using engine::Ease;
using engine::numbered;

constexpr double waitingScale = 0.8;
constexpr double arriveMs = 1000;
constexpr double changeMs = 500;

constexpr double cardsOpenY = 345;
constexpr double cardsSlideMs = 1000;

void showOrder(engine::Clip& picture, const Order& order) {
    showSundae(picture, order.wish);
    picture.field("cup_txt").setText(std::to_string(order.number));
}

}  // namespace

// Item numbers serve directly as frame numbers, so a sundae with a part still at `noItem` does not
// belong here.
void showSundae(engine::Clip& picture, const Sundae& sundae) {
    picture.gotoAndStop(sundae[Machine::Flavour]);
    picture.clip("dumcup").gotoAndStop(sundae[Machine::Cup]);
    picture.clip("cre").gotoAndStop(sundae[Machine::Cream]);
    picture.clip("choc").gotoAndStop(sundae[Machine::Topping]);
}

QueueView::QueueView(engine::Scope& owner, engine::Node& factory, const OrderBook& orders)
    : scope_(owner), factory_(factory), cards_(factory.child("ipanel_mc")), orders_(orders) {
    for (int place = 1; place <= queueLength; ++place) {
        bubble(place).show();
        // Only the width starts at zero; the height has its final scale from the start, so the
        // bubble opens sideways.
        bubble(place).setScale(0, waitingScale);
        scope_.tween(bubble(place), {.scaleX = waitingScale, .ms = arriveMs, .ease = Ease::BackOut});
    }
    factory_.child("ticket").show();
    factory_.child("cc1").show();
    wireCardsPanel();
}

void QueueView::wireCardsPanel() {
    const auto close = [this] {
        scope_.stage().input().uncover(cards_, scope_.tween(cards_, {.y = cardsClosedY, .ms = cardsSlideMs}));
    };
    scope_.onPress(factory_.child("icone_btn"), [this, close] {
        scope_.tween(cards_, {.y = cardsOpenY, .ms = cardsSlideMs},
                     [this, close] { scope_.onPress(cards_.child("cl_btn"), close); });
    });
}

void QueueView::mirror(int selected) {
    int place = 0;
    for (const Order& order : orders_.queue()) {
        engine::Clip& customer = bubble(++place);
        showOrder(customer, order);
        engine::Clip& face = customer.clip("face");
        // The face follows the order's number, not its place, so a customer keeps it while moving
        // up. With 4 frames, order 5 gets (5 - 1) % 4 + 1 = 1.
        face.gotoAndStop((order.number - 1) % face.frameCount() + 1);
        customer.child("glow").setVisible(order.number == orders_.confirming());

        engine::Clip& card = cards_.clip(numbered("ss", place));
        showOrder(card, order);
        // With orders 3 to 8 queued and 5 being confirmed, the first three cards show and the
        // other three stay hidden.
        card.setVisible(order.number <= orders_.confirming());
        card.child("glow").setVisible(order.number == selected);
        card.setGlow(order.number == selected);
    }
    // After a verdict these two may be an order that comes in only when the queue moves.
    if (const Order* order = orders_.find(selected)) showSundae(factory_.clip("cc1"), order->wish);
    if (const Order* order = orders_.find(orders_.confirming())) mirrorTicket(*order);
}

void QueueView::mirrorTicket(const Order& order) {
    engine::Clip& ticket = factory_.clip("ticket");
    showOrder(ticket, order);
    for (const Machine machine : machines) {
        ticket.clip(numbered("part", numberOf(machine))).gotoAndStop(order.wish[machine]);
        // Frame 2 marks a part as confirmed, whichever item was picked; it does not tell whether
        // the pick matches the wish.
        ticket.clip(numbered("p", numberOf(machine))).gotoAndStop(order.confirmed[machine] == noItem ? 1 : 2);
    }
}

void QueueView::dismissFirst(engine::Action moveOn) {
    scope_.tween(bubble(1), {.scale = 0, .ms = changeMs, .ease = Ease::BackOut}, [this, moveOn = std::move(moveOn)] {
        // The same clip serves the next customer, so the change is made at scale 0, where it
        // cannot be seen.
        moveOn();
        scope_.tween(bubble(1), {.scale = waitingScale, .ms = changeMs, .ease = Ease::BackOut});
    });
}

engine::Clip& QueueView::bubble(int place) const {
    return factory_.clip(numbered("hh", place));
}

}  // namespace factory
