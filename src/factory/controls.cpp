/*
 * Wires the machines' buttons and runs the tray in which an item is picked. A machine's `b` button
 * slides the tray in, and its items get their listeners once the slide is over. Pressing an owned
 * item stores it in `picks_` and closes the tray, while a locked one is reported by
 * `lockedItemTouched`. The `c` button emits `confirmed` with the stored pick. `blocker_` is shown
 * during the opening slide and the one after a pick, and the end of the slide hides it.
 */
#include "factory/controls.h"

#include "engine/stage.h"
#include "engine/text_field.h"
#include "play/carrier.h"

namespace factory {
namespace {

using engine::numbered;

constexpr double trayOpenX = 660;
constexpr double tickMs = 2000;
constexpr int ownedFrame = 2;

}  // namespace

Controls::Controls(engine::Scope& owner, engine::Node& factory, const Savings& savings, bool showPrices, double slideMs)
    : scope_(owner),
      items_(scope_),
      floor_(factory.child("bgClip1")),
      ticks_(factory.child("cont5_mc")),
      blocker_(factory.child("stopAction_mc")),
      tray_(factory.clip("panel_mc")),
      savings_(savings),
      showPrices_(showPrices),
      slideMs_(slideMs) {
    for (const Machine machine : machines) {
        wireButton(floor_.child(numbered("b", numberOf(machine))), [this, machine] { openTray(machine); });
        wireButton(floor_.child(numbered("c", numberOf(machine))),
                   [this, machine] { confirmed.emit(machine, picks_[machine]); });
    }
    // As an argument, `closeTray` runs first, so the slide has been started when `uncover` gets
    // its task.
    scope_.onPress(tray_.child("cl_btn"), [this] { scope_.stage().input().uncover(tray_, closeTray()); });
}

void Controls::wireButton(engine::Node& button, engine::Action pressed) {
    scope_.onPress(button, std::move(pressed));
    play::glowOnHover(scope_, button);
}

void Controls::tick(Machine machine) {
    engine::Node& tick = ticks_.child(numbered("c", numberOf(machine)));
    tick.show();
    scope_.after(tickMs, [&tick] { tick.hide(); });
}

// Finds the buttons in the tray's current frame, so the tray must already stand at this machine's.
void Controls::mirrorOwned(Machine machine) {
    for (int item = 1; item <= itemCount(machine); ++item) {
        engine::Clip& button = itemButton(item);
        if (savings_.owns(machine, item)) {
            button.gotoAndStop(ownedFrame);
        } else {
            button.field("price_mc.txt").setText(std::to_string(priceOf(item)));
            button.child("price_mc").setVisible(showPrices_);
        }
    }
}

void Controls::openTray(Machine machine) {
    blocker_.show();
    floor_.child(numbered("b", numberOf(machine))).setGlow(false);
    // The old machine's listeners go before the frame changes, because the buttons are replaced
    // with it.
    items_.clear();
    tray_.gotoAndStop(numberOf(machine));
    mirrorOwned(machine);
    // If a closing slide replaces this one midway, this callback never runs: the items stay
    // unarmed, and the closing slide hides the blocker instead.
    scope_.tween(tray_, {.x = trayOpenX, .ms = slideMs_}, [this, machine] {
        blocker_.hide();
        armItems(machine);
    });
}

void Controls::armItems(Machine machine) {
    for (int item = 1; item <= itemCount(machine); ++item) {
        items_.onPress(itemButton(item), [this, machine, item] {
            // Ownership is looked up at the press, so an item that became owned while the tray was
            // open can be picked without arming it again.
            if (savings_.owns(machine, item)) return pick(machine, item);
            lockedItemTouched.emit(machine, item);
        });
    }
}

void Controls::pick(Machine machine, int item) {
    picks_[machine] = item;
    // The item number is also the frame: item 3 shows frame 3.
    floor_.clip(numbered("ins", numberOf(machine))).gotoAndStop(item);
    // `cups2` is the clip that the carrier takes its next cup from, so it has to show the new type
    // too.
    if (machine == Machine::Cup) floor_.clip("cups2").gotoAndStop(item);
    blocker_.show();
    closeTray();
}

// Hides the blocker at the end even where the close button, which shows none, started the slide.
engine::Task Controls::closeTray() {
    return scope_.tween(tray_, {.x = trayClosedX, .ms = slideMs_}, [this] { blocker_.hide(); });
}

engine::Clip& Controls::itemButton(int item) const {
    return tray_.clip(numbered("a", item));
}

}  // namespace factory
