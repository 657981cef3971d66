#include "recipes/steps/creams/cream_machine.h"

#include "recipes/cream_index.h"

namespace recipes {
namespace {

using engine::Node;
using engine::numbered;

constexpr double nextX = 968;
/// From the middle of a bay, where the hand points down into it: its fingertip rests on the bay's middle, so that a
/// cake dropped there lands in that bay and no other.
constexpr engine::Point overBay{7, -36};
constexpr double downwards = -179;

int creamOn(const Node& cake) {
    return cake.clip("cream").frame();
}

void showWithCream(Node& cake, int cream) {
    cake.clip("cream").gotoAndStop(cream);
    cake.show();
}

}  // namespace

CreamMachine::CreamMachine(StepHost& host, const Data& data, std::string_view cakeInPlace)
    : Step(host, std::string("recipes/cream_machines#").append(data.recipe)),
      machine_(view_.child("machine")),
      data_(data),
      cakeInPlace_(cakeInPlace),
      carried_(view_.addClip("recipes/cream_machines#cake", {{"recipe", std::string(data.recipe)}})) {
    carried_.setName("cream_mc");
    carried_.hide();
    // start() calls armControls(), which is pure virtual in this class, so it is left to the timer
    // and not called from the constructor.
    scope_.after(data_.startDelayMs, [this] { start(); });
}

Node& CreamMachine::trayCake(int place) const {
    Node& holder = view_.child(numbered("cup", place));
    return cakeInPlace_.empty() ? holder : holder.child(cakeInPlace_);
}

int CreamMachine::chosenCream(int slot) const {
    const int shown = selector(slot).frame();
    // Frames 1 and 2 change places, as 3 - 1 = 2 and 3 - 2 = 1, while later frames stay as they
    // are. Slots count from 1, so the default press 0 swaps none.
    const bool swapped = slot == data_.swappedPress && shown <= 2;
    return creamIndex(slot, swapped ? 3 - shown : shown);
}

void CreamMachine::start() {
    host_.showButtons();
    for (int number = 1; number <= count; ++number) {
        trayCake(number).setHandCursor(true);
        slotCake(number).setHandCursor(true);
        scope_.onPress(trayCake(number), [this, number] { lift(trayCake(number), Origin::Tray); });
        scope_.onPress(slotCake(number), [this, number] { liftFromSlot(number); });
        scope_.onCall(press(number), "filled", [this, number] { finishFilling(number); });
    }
    armControls();
}

void CreamMachine::liftFromSlot(int slot) {
    // The slot is free again before the cake is in hand, so the cake can be dropped back where it
    // came from.
    dropArea(slot).show();
    slotEmptied(slot);
    lift(slotCake(slot), Origin::Slot);
}

void CreamMachine::lift(Node& cake, Origin from) {
    // Only hidden: the cake keeps its cream frame, which trayHasCreams() still reads for an empty
    // place.
    cake.hide();
    showWithCream(carried_, creamOn(cake));
    carrier_.carry(carried_, [this, from] { release(from); });
    if (from == Origin::Slot) {
        point(atTray);
    } else {
        hint_.hide();
    }
    lifted(from);
}

void CreamMachine::release(Origin from) {
    // The slots are tried first, and the tray only if none took the cake.
    if (landInSlot(from) || landOnTray()) showWhatIsLeft();
    if (from == Origin::Slot && trayHasCreams(data_.nextWaitsForFullTray)) offerNext();
}

bool CreamMachine::landInSlot(Origin from) {
    const int slot = play::firstFreeTarget(carried_, machine_, "hit", count,
                                           [this](int number) { return dropArea(number).visible(); });
    if (slot == 0) return false;
    dropArea(slot).hide();
    land(slotCake(slot));
    slotTaken(slot, from);
    return true;
}

bool CreamMachine::landOnTray() {
    if (!carried_.overlaps(view_.child("hitt"))) return false;
    // The cake in hand has left a place free.
    int place = 1;
    while (trayCake(place).visible()) ++place;
    land(trayCake(place));
    return true;
}

void CreamMachine::land(Node& cake) {
    // The carry has to end here, because showWhatIsLeft(), which follows a landing, does nothing
    // while a cake is in hand.
    carrier_.putAway();
    showWithCream(cake, creamOn(carried_));
}

bool CreamMachine::canFill(int slot) const {
    return slotCake(slot).visible() && creamOn(slotCake(slot)) != chosenCream(slot);
}

bool CreamMachine::fill(int slot) {
    if (!canFill(slot)) return false;
    const int cream = chosenCream(slot);
    // Kept for finishFilling(), because the selector can be turned while the cream is pouring.
    making_[slot - 1] = cream;
    // With its cake hidden the press fails canFill(), so it can't be started a second time before
    // it is done.
    slotCake(slot).hide();
    showWhatIsLeft();
    press(slot).child("pouring").show();
    press(slot).gotoAndPlay(numbered("flavour", flavourOf(cream)));
    return true;
}

void CreamMachine::finishFilling(int slot) {
    press(slot).child("pouring").hide();
    showWithCream(slotCake(slot), making_[slot - 1]);
    slotFilled(slot);
    showWhatIsLeft();
}

void CreamMachine::point(const Hint& hint) {
    hint_.showAt(hint.place);
    view_.child("hand_mc").setRotation(hint.rotation);
}

void CreamMachine::pointIntoSlot(int slot) {
    hint_.showAt(dropArea(slot), overBay);
    view_.child("hand_mc").setRotation(downwards);
}

void CreamMachine::pointAtFreeSlot() {
    // Counts down from slot 4: with 4 taken and 3 free, it points at 3. One of the four cakes is
    // in hand, so at most three slots are taken.
    int slot = count;
    while (slot > 1 && !dropArea(slot).visible()) --slot;
    pointIntoSlot(slot);
}

void CreamMachine::showWhatIsLeft() {
    if (carrier_.carrying()) return;
    for (int slot = count; slot >= 1; --slot) {
        if (slotCake(slot).visible() && creamOn(slotCake(slot)) != noCream) return pointIntoSlot(slot);
    }
    hint_.hide();
}

bool CreamMachine::trayHasCreams(bool onlyShown) const {
    for (int place = 1; place <= count; ++place) {
        if (creamOn(trayCake(place)) == noCream || (onlyShown && !trayCake(place).visible())) return false;
    }
    return true;
}

void CreamMachine::offerNext() {
    Node& next = view_.child("next_bt");
    scope_.tween(next, {.x = nextX, .ms = data_.nextSlideMs});
    scope_.onPress(next, [this] { confirm(); });
}

void CreamMachine::confirm() {
    hint_.hide();
    // Next may have come in while a place was still empty, so this check asks for all four cakes
    // to be standing on the tray.
    if (!trayHasCreams(true)) return showWhatIsLeft();
    view_.child("next_bt").hide();
    // The creams are stored in tray order, from place 1, whichever slots the cakes were filled in.
    for (int place = 1; int& cream : host_.choices().creams) cream = creamOn(trayCake(place++));
    finish(data_.endDelayMs, data_.openMs);
}

}  // namespace recipes
