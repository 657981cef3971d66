/*
 * Stands ice creams in holes, where nuts and fruit can be dropped on them. `accept` fills the
 * first free hole touched, then wires its picture and the bowls. A press on a bowl gives the hand
 * a portion, and its release changes the ice cream that it touches. A press on the picture returns
 * the ice cream to the hand.
 */
#include "serving/floor/topping_tray.h"

#include <algorithm>
#include <array>

#include "serving/floor/layers.h"

namespace serving {
namespace {

using engine::numbered;

constexpr std::array nutPortions{"spp1", "sp2", "sp3", "sp4", "sp5", "sp6", "sp7", "sp8"};
constexpr std::array fruitPictures{"ap", "st", "ass", "ora"};

}  // namespace

ToppingTray::ToppingTray(const Shop& shop, engine::Scope& parent, Hand& hand)
    : shop_(shop), scope_(parent), hand_(hand) {
    engine::Clip& tray = shop.view.clip("tray_mc");
    tray.setVisible(shop.level.trayHoles > 0);
    // Its first frame has two holes.
    tray.gotoAndStop(shop.level.trayHoles - 1);
    // All holes are added here and none later. Press handlers keep references into the vector,
    // which would dangle if it grew.
    for (int hole = 1; hole <= shop.level.trayHoles; ++hole) {
        holes_.push_back(
            {.dropArea = tray.child(numbered("hole", hole)).child("hit"), .picture = tray.child(numbered("ic", hole))});
        holes_.back().picture.setHandCursor(true);
    }
    showBowls();
}

bool ToppingTray::accept(const Held& held) {
    const engine::Node& middle = held.node.child("hit1");
    const auto found = std::ranges::find_if(
        holes_, [&](const Hole& hole) { return !hole.iceCream && middle.overlaps(hole.dropArea); });
    if (found == holes_.end()) return false;
    Hole& hole = *found;
    hole.iceCream = held.iceCream;
    showLayers(hole.picture, "g", held.iceCream);
    hole.picture.show();
    scope_.onPress(hole.picture, [this, &hole] { takeIceCream(hole); });
    openBowls();
    return true;
}

void ToppingTray::showBowls() const {
    for (int kind = 1; kind <= std::ssize(nutPortions); ++kind) {
        shop_.view.child(numbered("nut", kind)).setVisible(kind <= shop_.level.nuts);
    }
    for (int kind = 1; kind <= std::ssize(fruitPictures); ++kind) {
        engine::Node& bowl = shop_.view.child(numbered("frt", kind));
        const bool stocked = kind <= shop_.level.fruits;
        bowl.child(fruitPictures.at(kind - 1)).setVisible(stocked);
        if (stocked) bowl.setAlpha(1);
    }
}

void ToppingTray::openBowls() {
    const engine::Node& view = shop_.view;
    for (int kind = 1; kind <= shop_.level.nuts; ++kind) {
        // Kinds count from 1 and the array from 0, so kind 2 finds "sp2" at index 1.
        openBowl(view.child(numbered("nut", kind)), view.child(nutPortions.at(kind - 1)), &IceCream::nuts, kind);
    }
    for (int kind = 1; kind <= shop_.level.fruits; ++kind) {
        openBowl(view.child(numbered("frt", kind)), view.child(numbered("fru", kind)), &IceCream::fruit, kind);
    }
}

// `layer` picks the field that a drop fills, so nuts and fruit share this code. The first filled
// hole touched gets the portion, which replaces an earlier one of the same layer: nuts of kind 2
// over kind 1 leave `noExtra + 2`. A drop that touches no ice cream changes nothing.
void ToppingTray::openBowl(engine::Node& bowl, engine::Node& portion, int IceCream::*layer, int kind) {
    const auto drop = [this, &portion, layer, kind] {
        const auto hole = std::ranges::find_if(
            holes_, [&](const Hole& candidate) { return candidate.iceCream && portion.overlaps(candidate.picture); });
        if (hole == holes_.end()) return;
        *hole->iceCream.*layer = noExtra + kind;
        showLayers(hole->picture, "g", *hole->iceCream);
    };
    bowl.setButton(true);
    scope_.onPress(bowl.child(numbered("hit", kind)), [this, &portion, drop] { hand_.carry(portion, drop); });
}

void ToppingTray::takeIceCream(Hole& hole) {
    // The `true` marks it as coming from the tray, which makes both machines refuse it. `hold` is
    // given a reference into the hole, so the reset has to follow.
    hand_.hold(hole.iceCream.value(), true);
    hole.iceCream.reset();
    hole.picture.hide();
}

}  // namespace serving
