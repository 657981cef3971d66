/*
 * Moves a hand to things that may lie in other branches of the tree, converting their positions
 * through stage coordinates into those of the hand's parent. The public calls check hand_ first,
 * so a scene without a hand can make them freely, and placeOf relies on that check having been
 * made.
 */
#include "play/hint_hand.h"

#include <limits>

namespace play {
namespace {

/// The number from 1 to `count` whose place lies nearest to `from` among those that `counts`; 0 when none does.
int nearest(engine::Point from, int count, const std::function<engine::Point(int)>& placeOf,
            const std::function<bool(int)>& counts) {
    int found = 0;
    double shortest = std::numeric_limits<double>::infinity();
    for (int number = 1; number <= count; ++number) {
        const double length = engine::distance(from, placeOf(number));
        // The comparison is strict, so of two places equally near the lower number wins.
        if (counts(number) && length < shortest) {
            found = number;
            shortest = length;
        }
    }
    return found;
}

}  // namespace

HintHand::HintHand(engine::Node* hand) {
    if (!hand) return;
    hand_ = *hand;
    // The hand lies on top of what it points at, and must not take the touch meant for it.
    hand->setTouchable(false);
}

void HintHand::showAt(engine::Point place) {
    if (!hand_) return;
    hand_->moveTo(place);
    hand_->raise();
    hand_->show();
}

void HintHand::showAt(const engine::Node& thing, engine::Point offset) {
    if (!hand_) return;
    showAt(placeOf(thing) + offset);
}

void HintHand::showOverFree(const engine::Node& holder, engine::Point offset, std::string_view prefix, int count,
                            const std::function<bool(int)>& free) {
    if (!hand_) return;
    const engine::Point place = placeOf(holder) + offset;
    const auto placeOfNumber = [&](int number) { return placeOf(holder.child(engine::numbered(prefix, number))); };
    const int meant = nearest(place, count, placeOfNumber, [](int) { return true; });
    // The free place is sought from the meant place, not from the hand's own point. If the meant
    // place is free, it is found again at distance 0.
    const int target = meant == 0 ? 0 : nearest(placeOfNumber(meant), count, placeOfNumber, free);
    // With places at x = 0, 100 and 200 and the hand at 110, the second is meant; if just the
    // third is free, the hand goes to 110 + 200 - 100 = 210. With none free it stays at 110.
    showAt(target == 0 ? place : place + placeOfNumber(target) - placeOfNumber(meant));
}

void HintHand::hide() {
    if (hand_) hand_->hide();
}

engine::Point HintHand::placeOf(const engine::Node& thing) const {
    // By its position, so that a transition under way does not lead the hand astray.
    return hand_->parent()->fromStage(thing.parent()->toStage(thing.position()));
}

}  // namespace play
