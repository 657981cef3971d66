/*
 * Takes in one ice cream, pours sauce over it and hands it back. `accept` fills `inside_`, `pour`
 * starts the clip of the chosen kind, and `takeIceCream` reads from the clips' frames which sauce
 * has landed. The kind poured last is kept apart from the ice cream and outlives its stay here,
 * since the floor charges waste by it.
 */
#include "serving/floor/sauce_machine.h"

#include "serving/floor/layers.h"

namespace serving {
namespace {

constexpr int sauceKinds = 3;
constexpr int firstPouringFrame = 2;
constexpr int firstSaucedFrame = 5;

}  // namespace

SauceMachine::SauceMachine(const Shop& shop, engine::Scope& parent, Hand& hand, const SoftServe& softServe)
    : shop_(shop),
      scope_(parent),
      hand_(hand),
      softServe_(softServe),
      machine_(shop.view.clip("chase_machin")),
      // Once there is a choice, the machine offers every kind, wished for or not.
      sauces_{.clip = "chase_machin.chase_mc",
              .next = "lft_btn",
              .previous = "rht_btn",
              .kinds = shop.level.sauces > 1 ? sauceKinds : 1} {
    showArrows(shop_, sauces_);
    if (shop.level.sauces > 0) {
        shop.view.child("sauce_parcel").hide();
        machine_.show();
        machine_.child("hit").show();
    }
}

void SauceMachine::open() {
    wireArrows(shop_, scope_, sauces_);
    scope_.onPress(machine_.child("chase_mc"), [this] { pour(); });
    scope_.onPress(machine_.child("hit"), [this] { takeIceCream(); });
}

bool SauceMachine::accept(const Held& held) {
    if (shop_.level.sauces == 0 || held.fromTray || inside_) return false;
    if (!held.node.overlaps(machine_.child("hit.hi"))) return false;
    inside_ = held.iceCream;
    showLayers(machine_.child("ice2"), "ins", *inside_);
    showOccupied(true);
    return true;
}

void SauceMachine::pour() {
    if (!inside_) return;
    shop_.playSound("cre");
    machine_.child("nudge").hide();
    // A new pour takes off the old sauce at once. The new one is recorded only in `takeIceCream`.
    inside_->sauce = noExtra;
    showLayers(machine_.child("ice2"), "ins", *inside_);
    wipePours();
    lastSauce_ = machine_.clip("chase_mc").frame();
    pourOf(lastSauce_).gotoAndPlay(firstPouringFrame);
}

void SauceMachine::takeIceCream() {
    if (!inside_ || softServe_.busy()) return;
    // A sauce counts from frame 5 of its clip: taken at frame 4, the ice cream leaves without it.
    // Since `pour` wipes all clips first, one kind at most has got that far. The frames must be
    // read before `wipePours` below.
    for (int kind = 1; kind <= sauceKinds; ++kind) {
        if (pourOf(kind).frame() >= firstSaucedFrame) inside_->sauce = noExtra + kind;
    }
    hand_.hold(*inside_);
    inside_.reset();
    wipePours();
    showOccupied(false);
}

void SauceMachine::showOccupied(bool occupied) const {
    machine_.child("ice2").setVisible(occupied);
    machine_.child("nudge").setVisible(occupied);
    machine_.child("outline").setVisible(!occupied);
    machine_.child("hit").setHandCursor(occupied);
}

void SauceMachine::wipePours() const {
    for (int kind = 1; kind <= sauceKinds; ++kind) pourOf(kind).gotoAndStop(1);
}

engine::Clip& SauceMachine::pourOf(int kind) const {
    return machine_.clip(engine::numbered("c", kind));
}

}  // namespace serving
