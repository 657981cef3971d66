/*
 * Turns a press on a product into a right or wrong pick and animates the answer. Presses armed by
 * offer() reach pick(), which asks the list and hands over to the derived shop's pickRight() or
 * pickWrong(); those use fly(), praise() and refuse() for the response. Flights and marks run on
 * scenery_, apart from the scope that holds the presses.
 */
#include "recipes/steps/shops/shop.h"

#include "recipes/node_lists.h"

namespace recipes {
namespace {

using engine::Ease;
using engine::Node;
using engine::Pointer;

constexpr double flightMs = 1000;
constexpr double markInMs = 800;
constexpr double markOutMs = 500;
constexpr double wrongMarkExitX = 1652;

}  // namespace

Shop::Shop(StepHost& host, const Setup& setup)
    : Step(host, setup.clip),
      list_(setup.list),
      rightMark_(setup.rightMark),
      wrongMark_(setup.wrongMark),
      rightMarkExitY_(view_.child("yes_mc").y()),
      jitter_(scope_, setup.jitter) {}

int Shop::numberOf(const Node& product) {
    // The name "it13" gives 13. A name with no number after its first two characters makes
    // std::stoi throw.
    return std::stoi(product.name().substr(2));
}

std::vector<Node*> Shop::productsOn(const Node& shelf, Products numbers) {
    // Both ends count, so products 3 to 5 ask for 5 - 3 + 1 = 3 nodes.
    return numberedChildren(shelf, "it", numbers.first, numbers.last - numbers.first + 1);
}

void Shop::offer(engine::Scope& scope, Node& product, play::Glow glow) {
    product.setHandCursor(true);
    scope.onPress(product, [this, &product] { pick(product); });
    if (glow == play::Glow::OnHover) play::glowOnHover(scope, product);
}

void Shop::offer(const Node& shelf, Products numbers, play::Glow glow) {
    for (Node* product : productsOn(shelf, numbers)) offer(scope_, *product, glow);
}

void Shop::stopGlowing(const Node& shelf, Products numbers) {
    for (Node* product : productsOn(shelf, numbers)) {
        product->setHandCursor(false);
        scope_.off(*product, Pointer::Over);
        scope_.off(*product, Pointer::Out);
    }
}

void Shop::pick(Node& product) {
    const auto entry = list_.buy(numberOf(product));
    // A second product of a satisfied entry also goes this way, as does another press on one that
    // was bought.
    if (!entry) return pickWrong(product);
    product.setGlow(false);
    pickRight(product, *entry);
}

void Shop::fly(Node& product, engine::Tween flight, engine::Action landed) {
    // Replaces any duration and easing set by the caller; the target and the scale are kept.
    flight.ms = flightMs;
    flight.ease = Ease::CubicInOut;
    product.raise();
    scenery_.tween(product, flight, std::move(landed));
}

void Shop::praise() {
    playSound("yesobj");
    Node& mark = view_.child("yes_mc");
    mark.raise();
    scenery_.tween(mark, {.to = rightMark_, .ms = markInMs, .ease = Ease::ElasticInOut},
                   [this, &mark] { scenery_.tween(mark, {.y = rightMarkExitY_, .ms = markOutMs}); });
}

void Shop::refuse(Node& product, engine::Action markShown) {
    playSound("noobj");
    // Shaking a product that is in flight would tear it off its path.
    if (!list_.taken(numberOf(product))) jitter_.shake(product);
    Node& mark = view_.child("wrong_mc");
    mark.raise();
    scenery_.tween(mark, {.to = wrongMark_, .ms = markInMs, .ease = Ease::ElasticInOut},
                   [this, &mark, markShown = std::move(markShown)] {
                       // Runs 800 ms after the refusal, not after the further 500 ms of the exit,
                       // so a shop can take picks again while the mark is leaving.
                       if (markShown) markShown();
                       scenery_.tween(mark, {.x = wrongMarkExitX, .ms = markOutMs});
                   });
}

}  // namespace recipes
