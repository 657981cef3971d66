#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "factory/order_book.h"

namespace factory {

/// Sets a clip that is laid out like an order (own frame, `dumcup`, `cre`, `choc`) to a sundae.
void showSundae(engine::Clip& picture, const Sundae& sundae);

/// The orders on the screen: the customers, the cards in their panel, and the ticket of the order being confirmed.
class QueueView {
public:
    static constexpr double cardsClosedY = 1384;

    QueueView(engine::Scope& owner, engine::Node& factory, const OrderBook& orders);

    /// `selected` is the number of the order whose card glows and which the status button previews.
    void mirror(int selected);
    /// The first customer shrinks away; `moveOn` must move the queue before the next one grows in that place.
    void dismissFirst(engine::Action moveOn);

private:
    void wireCardsPanel();
    void mirrorTicket(const Order& order);
    engine::Clip& bubble(int place) const;

    engine::Scope scope_;
    engine::Node& factory_;
    engine::Node& cards_;
    const OrderBook& orders_;
};

}  // namespace factory
