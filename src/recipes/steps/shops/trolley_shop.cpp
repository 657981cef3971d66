/*
 * Plays a drive, then opens a shop where right picks fly into a trolley. The clip's "parked" and
 * "entered" calls lead from drive() to enter(), which unfolds the list and offers the products
 * once it is open. A pick blocks the props until land() or the refusal's callback frees them, but
 * the last right pick finishes the step instead.
 */
#include "recipes/steps/shops/trolley_shop.h"

#include "recipes/node_lists.h"

namespace recipes {
namespace {

using engine::Node;

constexpr int shopFrame = 2;
constexpr double listDelayMs = 2500;
constexpr double listUnfoldMs = 500;
constexpr engine::Tween listFading{.alpha = 0, .ms = 500, .delay = 700};
// Equals the delay of 700 plus the fade of 500 in listFading, which gives the list time to vanish.
constexpr double trolleyEndDelayMs = 1200;

}  // namespace

TrolleyShop::TrolleyShop(StepHost& host, const Data& data)
    : Shop(host, {.clip = data.clip, .list = data.list, .rightMark = {612, 315}, .wrongMark = {612, 351}}),
      data_(data) {
    scope_.after(0, [this] { drive(); });
}

void TrolleyShop::drive() {
    host_.blockInput(true);
    host_.hideButtons();
    scope_.onCall(view_, "parked", [this] { view_.clip("home").gotoAndPlay(2); });
    scope_.onCall(view_, "entered", [this] { enter(); });
    view_.clip("home.hh").gotoAndPlay(2);
}

void TrolleyShop::enter() {
    host_.blockInput(false);
    view_.gotoAndStop(shopFrame);
    for (Node* picture : numberedChildren(view_, "store.wheel.item", 1, list_.size())) picture->hide();
    // Must be read before the entries are folded to 0. The timer captures it by value, since this
    // local is gone when the timer fires.
    const double openWidth = entries().front()->scaleX();
    for (Node* entry : entries()) entry->set(engine::Property::ScaleX, 0);
    scope_.after(listDelayMs, [this, openWidth] {
        tweenInTurn(scope_, entries(), {.scaleX = openWidth, .ms = listUnfoldMs}, [this] {
            host_.showButtons();
            offer(view_.child("store"), data_.wanted);
            offer(view_.child("store"), data_.neverWanted, play::Glow::None);
        });
    });
}

std::vector<Node*> TrolleyShop::entries() const {
    return numberedChildren(view_, "panel.item", 1, list_.size());
}

void TrolleyShop::pickRight(Node& product, const ShoppingList::Entry& entry) {
    // Entries count from 1 and spots from 0, so entry 3 flies to spots[2]. The data needs a spot
    // for each entry.
    fly(product, {.to = data_.spots[entry.number - 1]}, [this, &product, number = entry.number] {
        // After the last pick the product stays where it landed and the props stay blocked.
        if (!list_.done()) land(product, number);
    });
    // All products of the entry stop glowing, not just the picked one, because the list no longer
    // wants any of them.
    stopGlowing(view_.child("store"), entry.products);
    blockProps(true);
    praise();
    if (!list_.done()) return;
    for (Node* picture : entries()) scenery_.tween(*picture, listFading);
    finish(trolleyEndDelayMs);
}

void TrolleyShop::land(Node& product, int entry) {
    blockProps(false);
    product.hide();
    view_.child(engine::numbered("store.wheel.item", entry)).show();
    Node& picture = *entries()[entry - 1];
    picture.setAlpha(dimmed);
    picture.child("ti").setAlpha(1);
}

void TrolleyShop::pickWrong(Node& product) {
    blockProps(true);
    refuse(product, [this] { blockProps(false); });
}

}  // namespace recipes
