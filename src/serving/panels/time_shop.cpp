/*
 * Sells time in two steps, an offer and a question. The offer's buttons pass the career's own
 * coins to the purchase, so leaving without a yes has to refund them. `awaitingAnswer_` holds from
 * the offer to the answer and tells `abandon` whether a refund is due. The buttons have their own
 * scope, which can be cleared while the panels slide on the other.
 */
#include "serving/panels/time_shop.h"

#include "serving/motion.h"

namespace serving {
namespace {

constexpr double openingDelayMs = 100;
constexpr engine::Tween slideUp{.to = engine::Point{625.45, -1500}, .ms = 2000};

}  // namespace

TimeShop::TimeShop(const Shop& shop, engine::Scope& parent)
    : shop_(shop), scope_(parent), buttons_(scope_), purchase_(shop.career.purchase) {}

void TimeShop::open(Events events) {
    events_ = std::move(events);
    scope_.after(openingDelayMs, [this] { showOffer(); });
}

void TimeShop::abandon() {
    if (awaitingAnswer_) purchase_.refund(shop_.career.coins);
    awaitingAnswer_ = false;
    scope_.close();
}

void TimeShop::showOffer() {
    awaitingAnswer_ = true;
    // The purchase belongs to the career and outlives this shop, so units from an earlier visit
    // must go.
    purchase_.clearUnits();
    showSums();
    shop_.view.child("stop_mc").show();
    engine::Node& panel = shop_.view.child("buypanels");
    scope_.tween(panel, slideIn);

    const auto wireStep = [&](std::string_view button, void (TimePurchase::*step)(int&)) {
        buttons_.onPress(panel.child(button), [this, step] {
            shop_.playSound("buttonSnd");
            (purchase_.*step)(shop_.career.coins);
            showSums();
        });
    };
    wireStep("n_pt", &TimePurchase::addUnit);
    wireStep("p_pt", &TimePurchase::removeUnit);
    buttons_.onPress(panel.child("bu_bt"), [this] { askToConfirm(); });
}

void TimeShop::showSums() const {
    shop_.showNumber("buypanels.coin_txt", purchase_.units());
    shop_.showNumber("buypanels.addear", purchase_.paid());
    shop_.showNumber("buypanels.tot_bu", shop_.career.coins);
    shop_.showCoins();
}

void TimeShop::askToConfirm() {
    engine::Node& offer = shop_.view.child("buypanels");
    scope_.stage().input().uncover(offer, scope_.tween(offer, slideUp));
    // Cleared rather than closed, because the yes and no buttons are wired on the same scope
    // below.
    buttons_.clear();
    shop_.view.child("stop_mc").hide();
    engine::Node& panel = shop_.view.child("ays");
    scope_.tween(panel, slideIn);
    buttons_.onPress(panel.child("yes_bt"), [this] { answer(true); });
    buttons_.onPress(panel.child("no_bt"), [this] { answer(false); });
}

void TimeShop::answer(bool yes) {
    engine::Node& question = shop_.view.child("ays");
    scope_.stage().input().uncover(question, scope_.tween(question, slideDown));
    buttons_.clear();
    // Settled before either event runs, so that a later `abandon` can't refund a second time.
    awaitingAnswer_ = false;
    purchase_.setConfirmed(yes);
    if (yes) return events_.confirmed();
    purchase_.refund(shop_.career.coins);
    shop_.showCoins();
    events_.declined();
}

}  // namespace serving
