/*
 * Adds lamps, a halo and one OK button to the cream machine by filling in its hooks. A lamp is lit
 * when a cake lands under a press or its flavour is changed above a cake, and OK starts each lit
 * press that fill() accepts. The halo is worked out afresh after each lamp change and OK press.
 */
#include "recipes/steps/creams/cone_machine.h"

namespace recipes {
namespace {

constexpr int lampOff = 1;
constexpr int lampLit = 2;
constexpr int okReady = 1;
constexpr int okBusy = 2;

}  // namespace

void ConeMachine::armControls() {
    point(atFirstCone);
    for (int slot = 1; slot <= count; ++slot) scope_.onPress(selector(slot), [this, slot] { chooseFlavour(slot); });
    scope_.onPress(okButton(), [this] { startReadyPresses(); });
}

void ConeMachine::lifted(Origin from) {
    if (from != Origin::Tray) return;
    playSound("buttonSnd");
    pointAtFreeSlot();
}

void ConeMachine::slotTaken(int slot, Origin from) {
    if (from == Origin::Tray) playSound("buttonSnd");
    setLamp(slot, lampLit);
}

void ConeMachine::slotFilled(int slot) {
    // Set before the lamp, since setLamp() updates the halo, which reads this button's frame.
    okButton().gotoAndStop(okReady);
    setLamp(slot, lampOff);
}

void ConeMachine::slotEmptied(int slot) {
    setLamp(slot, lampOff);
}

void ConeMachine::chooseFlavour(int slot) {
    playSound("buttonSnd");
    selector(slot).cycle();
    if (slotCake(slot).visible()) setLamp(slot, lampLit);
}

void ConeMachine::startReadyPresses() {
    if (okButton().frame() == okBusy) return;
    for (int slot = 1; slot <= count; ++slot) {
        // A lit press whose cake already has the chosen cream is refused by fill(), so it alone
        // leaves the button ready.
        if (lamp(slot).frame() == lampLit && fill(slot)) okButton().gotoAndStop(okBusy);
    }
    updateHalo();
}

void ConeMachine::setLamp(int slot, int look) {
    lamp(slot).gotoAndStop(look);
    updateHalo();
}

void ConeMachine::updateHalo() {
    bool ready = false;
    for (int slot = 1; slot <= count; ++slot) ready = ready || (lamp(slot).frame() == lampLit && canFill(slot));
    machine_.child("ok_halo").setVisible(ready && okButton().frame() == okReady);
}

}  // namespace recipes
