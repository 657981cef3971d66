/*
 * Brings customers to the counter's slots, shows what they want and settles each ice cream handed
 * to them. Timers in `arrivals_` start a visit, while a handler on each frame advances the waiting
 * and redraws every slot. `customers_` holds the state and `pictures_` the matching clips, so a
 * change to the first is followed by `showWish` or `showPatience`. Slots count from 1, and arrays
 * are read at `slot - 1`.
 */
#include "serving/floor/counter.h"

#include <utility>

#include "engine/text_field.h"
#include "serving/floor/layers.h"
#include "serving/motion.h"

namespace serving {
namespace {

using engine::numbered;

struct Place {
    engine::Point position;
    double coinX = 0;
};

constexpr std::array<Place, slotCount> places{{
    {.position = {340.95, 370.7}, .coinX = 340},
    {.position = {540.5, 376.5}, .coinX = 540.5},
    {.position = {752.35, 384.2}, .coinX = 750},
    {.position = {946.75, 370.85}, .coinX = 946.75},
}};

constexpr double firstCustomerMs = 1000;
constexpr double leavingMs = 900;
constexpr engine::Transition arrival = wipeIn(1000, engine::Anchor::Bottom);

constexpr double coinStartY = 500;
constexpr engine::Tween coinRise{.y = 200, .ms = 1000};

constexpr int tickFrame = 2;
constexpr int crossFrame = 3;

constexpr int firstFlavourBadgeLevel = 8;

}  // namespace

Counter::Counter(Shop& shop, engine::Scope& parent)
    : shop_(shop), arrivals_(parent.stage()), scope_(parent), customers_(shop.level, parent.stage().random()) {
    // `arrivals_` is made from the stage and not from `parent`, so it is closed by hand when
    // `scope_` ends; its callbacks hold `this`.
    scope_.onEnd([this] { arrivals_.close(); });
}

void Counter::open() {
    arrivals_.after(firstCustomerMs, [this] { trySpawn(); });
    arrivals_.every(shop_.level.spawnMs, [this] { trySpawn(); });
    scope_.eachFrame([this] {
        customers_.wait();
        for (int slot = 1; slot <= slotCount; ++slot) showPatience(slot);
    });
}

// The lowest waiting slot that the held node overlaps takes it. True means that it was taken, even
// if it was the wrong order.
bool Counter::accept(const Held& held) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (customers_.isWaiting(slot) && held.node.overlaps(shop_.view.child(numbered("mc", slot)))) {
            serve(slot, held.iceCream);
            return true;
        }
    }
    return false;
}

void Counter::trySpawn() {
    // A tick that falls in a pause is dropped, not put off: the next chance is the next tick.
    if (scope_.paused()) return;
    const auto slot = customers_.trySpawn();
    if (!slot) return;
    engine::Clip& picture = shop_.view.child("cont_mc").addClip(numbered("serving/customers#customer", *slot));
    picture.setName(numbered("man_mc", *slot));
    picture.gotoAndStop(customers_.at(*slot)->look);
    picture.moveTo(places.at(*slot - 1).position);
    scope_.transition(picture, arrival);
    // Stored before `showWish`, which draws into the clip through this pointer.
    pictures_.at(*slot - 1) = &picture;
    showWish(*slot);
}

void Counter::serve(int slot, const IceCream& iceCream) {
    const Verdict verdict = customers_.serve(slot, iceCream);
    if (verdict == Verdict::Wrong) {
        shop_.playSound("noobj");
        shop_.till.fineWrongServe();
    } else {
        shop_.playSound("yesobj");
        showPayment(slot, shop_.till.sell(iceCream));
    }
    shop_.showCoins();
    showPatience(slot);
    // A customer who orders again stays, with no mark and no timer to leave; the other verdicts,
    // wrong included, end the visit after `leavingMs`.
    if (verdict == Verdict::RightAndOrdersAgain) return showWish(slot);
    pictures_.at(slot - 1)->clip("verdict").gotoAndStop(verdict == Verdict::Wrong ? crossFrame : tickFrame);
    scope_.after(leavingMs, [this, slot] {
        customers_.remove(slot);
        showPatience(slot);
    });
}

void Counter::showPayment(int slot, int coins) {
    engine::Clip& popUp = shop_.view.child("cont_mc").addClip("serving/customers#coins");
    popUp.field("txt").setText("+" + std::to_string(coins));
    popUp.moveTo({places.at(slot - 1).coinX, coinStartY});
    // `popUp` is itself a reference, so the capture refers to the clip and outlasts this call.
    scope_.tween(popUp, coinRise, [&popUp] { popUp.remove(); });
}

void Counter::showWish(int slot) const {
    const IceCream& wish = customers_.at(slot)->wish;
    engine::Node& bubble = pictures_.at(slot - 1)->child("disp1.ice_mc1");
    showLayers(bubble, "d", wish);
    if (shop_.level.number >= firstFlavourBadgeLevel) bubble.clip("cream").gotoAndStop(creamCode(wish.flavour));
    bubble.clip("chase").gotoAndStop(wish.sauce);
    bubble.clip("sd").gotoAndStop(wish.nuts);
    bubble.clip("fd").gotoAndStop(wish.fruit);
}

/// Also takes away the picture of a customer who has gone.
void Counter::showPatience(int slot) {
    // A reference to the stored pointer, so that the exchange below empties the slot and later
    // frames don't remove the clip again.
    engine::Clip*& picture = pictures_.at(slot - 1);
    if (const auto& customer = customers_.at(slot)) {
        picture->clip("load1").gotoAndStop(barFrame(customer->waited));
        picture->clip("ch").gotoAndStop(static_cast<int>(customer->mood));
    } else if (picture) {
        std::exchange(picture, nullptr)->remove();
    }
}

}  // namespace serving
