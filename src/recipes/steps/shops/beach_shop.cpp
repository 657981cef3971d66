/*
 * Runs a shop whose first frame holds a scrolling store, then swaps that frame for a purse and
 * later for the checkout. Work tied to the first frame has scopes of its own, so that it can be
 * stopped before the frame goes: `face_` is cleared at each turn, `turning_` closes with the last
 * pick and `shelves_` closes in leaveShelves. A visible `hit1` marks the second view, and deliver
 * relies on it to place the hint.
 */
#include "recipes/steps/shops/beach_shop.h"

namespace recipes {
namespace {

using engine::Node;
using engine::Point;

constexpr Point coinHome{494, 115};
constexpr double coinLift = 300;
constexpr double coinMs = 500;

constexpr Point homeView{1338, 400};
constexpr Point secondView{818, 400};
constexpr double scrollMs = 1000;
constexpr double beachHintHeight = 60;

constexpr double firstTurnMs = 1100;
constexpr double turnEveryMs = 2000;
constexpr double edgeOn = 0.2;
constexpr double swingMs = 200;

constexpr int cupboardOpen = 9;
constexpr int payFrame = 2;
constexpr int beachCheckoutFrame = 3;
constexpr double paidPauseMs = 2000;
constexpr double beachFirstScanDelayMs = 1000;

}  // namespace

// `data` is kept by reference and must outlive the step. `store_` has to be set before `cow_`,
// whose arguments read it.
BeachShop::BeachShop(StepHost& host, const Data& data)
    : ConeShop(host, data.clip, data.list, Jitter::Centre::WhereItStands),
      data_(data),
      store_(view_.child("store")),
      cow_(scope_, store_.child("cow"), view_.child("coin"), list_,
           [this](Node& product) { offer(scope_, product, play::Glow::OnHover); }),
      turning_(scope_),
      face_(scope_),
      shelves_(scope_) {
    shelves_.tween(view_.child("coin"), {.to = coinHome, .ms = coinMs});
    shelves_.onPress(view_.child("hit2"), [this] { scrollAway(); });
    shelves_.onPress(view_.child("hit1"), [this] { scrollHome(); });
    scope_.onTap(store_.child("cupboard.hit1"), [this] { openCupboard(); });
    offerFace();
    turning_.after(firstTurnMs, [this] { turnStand(); });
}

void BeachShop::stock() {
    offer(store_, data_.neverWanted);
    for (const Shelved& shelved : data_.shelved) offer(store_, shelved.products);
}

void BeachShop::offerFace() {
    const engine::Clip& stand = store_.clip("rotatemc");
    // Frame 1 reads faces[0] and frame 2 reads faces[1], so the stand may have no more than two
    // frames.
    for (Node* product : productsOn(stand, data_.faces[stand.frame() - 1])) {
        // Set anew at each turn, so a product already taken stays hidden when its face comes round
        // again.
        product->setVisible(!list_.taken(numberOf(*product)));
        offer(face_, *product, play::Glow::OnHover);
    }
}

void BeachShop::turnStand() {
    engine::Clip& stand = store_.clip("rotatemc");
    // The old face's listeners must go first, since offerFace fills the same scope for the new
    // face.
    face_.clear();
    stand.cycle();
    offerFace();
    stand.setScale(edgeOn, 1);
    scenery_.tween(stand, {.scaleX = 1, .ms = swingMs});
    turning_.after(turnEveryMs, [this] { turnStand(); });
}

void BeachShop::openCupboard() {
    engine::Clip& cupboard = store_.clip("cupboard");
    cupboard.gotoAndStop(cupboardOpen);
    offer(scope_, cupboard.child("it42"), play::Glow::OnHover);
}

void BeachShop::scrollAway() {
    view_.child("hit2").hide();
    blockProps(true);
    Node& coin = view_.child("coin");
    // From its home the coin goes from y 115 to -185. scrollHome returns it to the fixed coinHome,
    // so repeated scrolls add up to no drift.
    shelves_.tween(coin, {.y = coin.y() - coinLift, .ms = coinMs});
    shelves_.tween(store_, {.to = secondView, .ms = scrollMs}, [this] {
        view_.child("hit1").show();
        hintInSecondView();
        blockProps(false);
    });
}

void BeachShop::hintInSecondView() {
    const bool wanted = list_.wants(data_.hinted);
    hint_.showAbove(wanted ? store_.child(engine::numbered("it", data_.hinted)) : view_.child("hit1"), beachHintHeight);
}

void BeachShop::scrollHome() {
    hint_.hide();
    // Hidden as the scroll starts, so a delivery on the way does not bring the hint back.
    view_.child("hit1").hide();
    blockProps(true);
    shelves_.tween(store_, {.to = homeView, .ms = scrollMs}, [this] {
        shelves_.tween(view_.child("coin"), {.to = coinHome, .ms = coinMs});
        view_.child("hit2").show();
        blockProps(false);
    });
}

void BeachShop::deliver(Node& product, const ShoppingList::Entry& entry) {
    const int number = numberOf(product);
    // A wanted product belongs in exactly one group: in none, nothing flies and its row is never
    // ticked; in two, two flights start.
    for (const Stowed& stowed : data_.stowed) {
        if (stowed.products.contains(number)) flyProxy(product, stowed, entry.row);
    }
    for (const Shelved& shelved : data_.shelved) {
        if (shelved.products.contains(number)) flyItself(product, shelved, entry.row);
    }
    if (list_.done()) {
        // The shelves stay for the pause that pickRight adds, and the stand must not turn again in
        // that time.
        turning_.close();
        hint_.hide();
    } else if (view_.child("hit1").visible()) {
        hintInSecondView();
    }
}

void BeachShop::flyProxy(Node& product, const Stowed& stowed, int row) {
    const bool fromCow = store_.child("cow").contains(product);
    product.hide();
    Node& proxy = view_.child(stowed.proxy);
    proxy.moveTo(stowed.from);
    proxy.show();
    fly(proxy, {.to = listEntry(row).position()}, [this, &proxy, row, fromCow] {
        proxy.hide();
        tick(row);
        if (fromCow) cow_.emptyCup();
    });
}

void BeachShop::flyItself(Node& product, const Shelved& shelved, int row) {
    fly(product, {.to = shelved.to}, [this, &product, row] {
        product.hide();
        tick(row);
    });
    if (shelved.stopsGlowing) stopGlowing(store_, shelved.products);
}

void BeachShop::leaveShelves() {
    // A scroll that is still under way would end on a frame that no longer has the shelves.
    shelves_.close();
    view_.gotoAndStop(payFrame);
    // Lifts the block that pickRight set when the last page was done.
    blockProps(false);
    scope_.onTap(view_.child("pay.hitm1"), [this] { pay(); });
}

void BeachShop::pay() {
    engine::Clip& purse = view_.clip("pay");
    purse.nextFrame();
    if (!purse.atEnd()) {
        scope_.onTap(purse.child("hitm1"), [this] { pay(); });
        return;
    }
    view_.child("pl").hide();
    scope_.after(paidPauseMs, [this] { view_.gotoAndStop(beachCheckoutFrame); });
    // Both timers start together: the frame changes at 2000 ms and the checkout opens at 3000 ms,
    // when its parts have to be on the step.
    scope_.after(paidPauseMs + beachFirstScanDelayMs, [this] {
        openCheckout(

            data_.scans);
    });
}

}  // namespace recipes
