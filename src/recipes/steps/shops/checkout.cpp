/*
 * Alternates between pack, which clears the scanner and offers the next scan, and scan, which
 * starts the clip whose `scanned` call leads back to pack. `started_` counts the presses, and
 * `done` runs from the pack after the last one.
 */
#include "recipes/steps/shops/checkout.h"

namespace recipes {
namespace {

// Where a product comes from, as seen from the scanner's glass.
constexpr engine::Point onTheBelt{-190, 0};
constexpr engine::Point inTheBasket{-40, 150};
constexpr double arrivalMs = 300;

}  // namespace

// `glass_` has to be read before the first bringProduct moves the product away from it.
Checkout::Checkout(engine::Scope& scope, const Parts& parts, int scans, engine::Action done)
    : scope_(scope),
      parts_(parts),
      scan_(parts.scanner.clip("sc")),
      product_(parts.scanner.clip("item")),
      glass_(product_.position()),
      scans_(scans),
      done_(std::move(done)) {
    scope_.onCall(scan_, "scanned", [this] { pack(); });
    pack();
}

void Checkout::pack() {
    product_.hide();
    scan_.gotoAndStop(1);
    // The constructor packs once too, so three scans move the bag on four times.
    parts_.scanner.clip("bag").nextFrame();
    if (started_ == scans_) return done_();
    offerScan();
}

void Checkout::offerScan() {
    // On the belt the product clip's own frame is the counter: from frame 1, the first product is
    // frame 2. With a basket, `started_` picks the frame, so the first is frame 1.
    if (!parts_.basket) bringProduct(product_.frame() + 1, onTheBelt);
    parts_.hand.show();
    parts_.blocker.hide();
    scope_.onTap(parts_.basket ? *parts_.basket : scan_, [this] { scan(); });
}

void Checkout::scan() {
    parts_.hand.hide();
    parts_.blocker.show();
    ++started_;
    if (parts_.basket) {
        parts_.basket->child(engine::numbered("item", started_)).hide();
        bringProduct(started_, inTheBasket);
    }
    scan_.gotoAndPlay(2);
}

void Checkout::bringProduct(int frame, engine::Point from) {
    product_.gotoAndStop(frame);
    product_.moveTo(glass_ + from);
    product_.show();
    scope_.tween(product_, {.to = glass_, .ms = arrivalMs});
}

}  // namespace recipes
