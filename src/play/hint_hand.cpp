#include "play/hint_hand.h"

namespace play {

HintHand::HintHand(engine::Node* hand) {
    if (!hand) return;
    hand_ = *hand;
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
    // By its position, so that a transition under way does not lead the hand astray.
    showAt(hand_->parent()->fromStage(thing.parent()->toStage(thing.position())) + offset);
}

void HintHand::hide() {
    if (hand_) hand_->hide();
}

}  // namespace play
