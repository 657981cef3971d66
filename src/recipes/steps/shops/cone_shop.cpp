/*
 * Drives a shop list page by page: the rows pop in, right picks go to the subclass, and when a
 * page is done the next one opens or the shelves are left. Props are blocked from a page's last
 * pick, and openPage lifts the block once the rows are in, just before stock offers the products.
 */
#include "recipes/steps/shops/cone_shop.h"

#include "recipes/node_lists.h"

namespace recipes {
namespace {

using engine::Node;

constexpr double coneShopStartDelayMs = 10;
constexpr double fadeMs = 500;
constexpr double popDelayMs = 200;
constexpr double popMs = 300;
constexpr double pagePauseMs = 2000;
constexpr double coneShopEndDelayMs = 3000;

}  // namespace

// `entryScale_` must be read before collapsePage sets the rows to 0, or they would have no size to
// pop back to. The pure virtual stock is reached only through timers, after the subclass has been
// built.
ConeShop::ConeShop(StepHost& host, std::string_view clip, const ListPages& list, Jitter::Centre jitter)
    : Shop(host, {.clip = clip, .list = list, .rightMark = {660, 263}, .wrongMark = {644, 262}, .jitter = jitter}),
      entryScale_(listEntry(1).scaleX()) {
    view_.child("panel").setAlpha(0);
    collapsePage();
    scope_.after(coneShopStartDelayMs, [this] {
        host_.hideButtons();
        scope_.tween(view_.child("panel"), {.alpha = 1, .ms = fadeMs}, [this] { openPage(); });
    });
}

void ConeShop::fadeInWithList(Node& node) {
    node.setAlpha(0);
    scope_.tween(node, {.alpha = 1, .ms = fadeMs, .delay = coneShopStartDelayMs});
}

Node& ConeShop::listEntry(int row) const {
    return view_.child(engine::numbered("panel.panel", row));
}

std::vector<Node*> ConeShop::rows() const {
    std::vector<Node*> rows;
    // Stops at the first missing number: rows 1, 2 and 4 would give two nodes.
    for (int row = 1; Node* entry = view_.find(engine::numbered("panel.panel", row)); ++row) rows.push_back(entry);
    return rows;
}

void ConeShop::collapsePage() {
    for (Node* entry : rows()) entry->setScale(0);
}

void ConeShop::openPage() {
    scope_.after(popDelayMs, [this] {
        tweenInTurn(scope_, rows(), {.scale = entryScale_, .ms = popMs}, [this] {
            host_.showButtons();
            blockProps(false);
            stock();
        });
    });
}

void ConeShop::turnPage() {
    list_.turnPage();
    // The frame has to change first, since collapsePage looks up the rows of the page now shown.
    view_.clip("panel").gotoAndStop(list_.page());
    collapsePage();
    openPage();
}

void ConeShop::pickRight(Node& product, const ShoppingList::Entry& entry) {
    deliver(product, entry);
    praise();
    if (!list_.pageDone()) return;
    blockProps(true);
    // The pause gives products still in flight time to land before their page goes.
    scope_.after(pagePauseMs, [this] { list_.done() ? leaveShelves() : turnPage(); });
}

void ConeShop::tick(int row) {
    listEntry(row).child("it").setAlpha(dimmed);
    listEntry(row).child("ti").setAlpha(1);
}

void ConeShop::openCheckout(int scans) {
    openCheckout({.scanner = view_.child("scaner"), .hand = view_.child("hand_mc"), .blocker = view_.child("stop_mc")},
                 scans);
}

void ConeShop::openCheckout(const Checkout::Parts& parts, int scans) {
    checkout_.emplace(scope_, parts, scans, [this] { finish(coneShopEndDelayMs); });
}

}  // namespace recipes
