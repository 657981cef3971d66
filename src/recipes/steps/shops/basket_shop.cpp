/*
 * Fills in what ConeShop leaves open: which products are offered, where a picked one flies and how
 * the view gets to the checkout. Two settings choose the path. `gather` decides which node holds
 * the products and what marks a delivery, and `toCheckout` decides between a frame change and a
 * zoom. Both ways end in openCheckout with one scan for each list entry.
 */
#include "recipes/steps/shops/basket_shop.h"

#include "recipes/node_lists.h"

namespace recipes {
namespace {

using engine::Node;
using engine::Point;

constexpr Point aboveBasket{0, -80};
constexpr int basketCheckoutFrame = 2;
constexpr double basketFirstScanDelayMs = 500;

constexpr Point basketZoomShift{-950, 100};
constexpr double zoomGrowth = 1.2;
constexpr double basketZoomMs = 1000;
constexpr double listDrop = 400;
constexpr double basketSlideMs = 500;
constexpr Point basketLifted{655, 495};
constexpr Point basketSetDown{655, 720};

}  // namespace

// `data` is kept by reference, so it must outlive the step.
BasketShop::BasketShop(StepHost& host, const Data& data)
    : ConeShop(host, data.clip, data.list, data.jitter), data_(data) {
    if (data.toCheckout == Way::Zoom) shelves().child("scaner.item").hide();
    if (data.gather != Gather::Basket) return;
    Node& basket = shelves().child("bucket");
    for (Node* picture : numberedChildren(basket, "item", 1, list_.size())) picture->hide();
    fadeInWithList(basket);
}

Node& BasketShop::shelves() const {
    return data_.gather == Gather::Basket ? view_.child("store") : view_;
}

void BasketShop::stock() {
    offer(shelves(), {1, data_.products});
}

void BasketShop::deliver(Node& product, const ShoppingList::Entry& entry) {
    const bool basket = data_.gather == Gather::Basket;
    // Entry 3 is `bucket.item3` in the basket, or the crate `item3` on the step.
    Node& picture = shelves().child(engine::numbered(basket ? "bucket.item" : "item", entry.number));
    const Point target = basket ? shelves().child("bucket").position() + aboveBasket : picture.position();
    fly(product, {.to = target}, [this, &product, &picture, basket, row = entry.row] {
        product.hide();
        basket ? picture.show() : view_.clip(picture.name()).gotoAndStop(2);
        tick(row);
    });
    // Runs at take-off, so the entry's products stop glowing without waiting for the landing.
    stopGlowing(shelves(), entry.products);
}

void BasketShop::leaveShelves() {
    data_.toCheckout == Way::Zoom ? zoomToCheckout() : turnToCheckout();
}

void BasketShop::turnToCheckout() {
    view_.gotoAndStop(basketCheckoutFrame);
    view_.child("hand_mc").hide();
    scope_.after(basketFirstScanDelayMs, [this] {
        openCheckout(

            list_.size());
    });
}

void BasketShop::zoomToCheckout() {
    Node& store = shelves();
    Node& list = view_.child("panel");
    Node& basket = view_.child("bucket1");
    // `bucket1` lies on the step, so it can take over from the store's own basket without growing
    // in the zoom.
    store.child("bucket").hide();
    basket.child("hand_mc").hide();
    basket.moveTo(basketLifted);
    // The growth is added to the scale, not multiplied: a store at 1 ends at 2.2.
    scope_.tween(store,
                 {.to = store.position() + basketZoomShift, .scale = store.scaleX() + zoomGrowth, .ms = basketZoomMs});
    scope_.tween(list, {.y = list.y() + listDrop, .ms = basketSlideMs});
    // The checkout opens when the basket has slid in after 500 ms, while the store zooms on until
    // 1000 ms.
    scope_.tween(basket, {.to = basketSetDown, .ms = basketSlideMs}, [this, &store, &basket] {
        openCheckout({.scanner = store.child("scaner"),
                      .hand = basket.child("hand_mc"),
                      .blocker = view_.child("stop_mc"),
                      .basket = &basket},
                     list_.size());
    });
}

}  // namespace recipes
