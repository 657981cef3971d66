/*
 * Drags an ice cream or another thing under the pointer, each on its own scope, so that dropping a
 * topping leaves a held ice cream in the hand.
 */
#include "serving/floor/hand.h"

#include "play/carrier.h"
#include "serving/floor/layers.h"

namespace serving {
namespace {

/// A carried thing hears the release before the ice cream that waits for it.
constexpr int carriedPriority = 1;

void showWhileDragged(engine::Scope& scope, engine::Node& node) {
    // Clearing comes first, as the same picture may be lifted again: the old hide must run before
    // `show`, not after it.
    scope.clear();
    node.show();
    scope.drag(node);
    scope.onEnd([&node] { node.hide(); });
}

}  // namespace

Hand::Hand(const Shop& shop, engine::Scope& parent, std::function<bool(const Held&)> place)
    : picture_(shop.view.child("iceCream")), place_(std::move(place)), holding_(parent), carrying_(parent) {}

void Hand::hold(const IceCream& iceCream, bool fromTray) {
    showLayers(picture_, "a", iceCream);
    // This layer's first frame is empty, so the bare flavour is overwritten: flavour 1 needs frame
    // 2.
    picture_.clip("a2").gotoAndStop(creamCode(iceCream.flavour));
    showWhileDragged(holding_, picture_);
    play::onLift(holding_, picture_, [this, held = Held{iceCream, fromTray, picture_}] {
        if (!holding_.paused() && place_(held)) {
            holding_.clear();
        } else {
            holding_.drag(picture_);
        }
    });
}

void Hand::carry(engine::Node& thing, engine::Action released) {
    showWhileDragged(carrying_, thing);
    const auto letGo = [this, released = std::move(released)] {
        // Runs before the clearing, which hides the thing whose overlap `released` tests.
        released();
        carrying_.clear();
    };
    play::onLift(carrying_, thing, letGo, carriedPriority);
}

}  // namespace serving
