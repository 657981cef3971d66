/*
 * Takes an item from offer to pick-up, drop and flight home through callbacks given to the
 * carrier. The grip stored at the pick-up is the one snapBack arms the item with again, so
 * snapBack relies on that item having been picked up last.
 */
#include "recipes/table/table_engine.h"

namespace recipes::table {
namespace {

using engine::Clip;
using engine::Node;

constexpr double hoverScale = 1.1;
constexpr double hintHeight = 120;
constexpr double snapBackMs = 700;
constexpr double usedLookMs = 1400;
constexpr engine::Point besideTarget{40, -80};

}  // namespace

void TableEngine::arm(Clip& item, const Grip& grip) {
    hint_.showAbove(item, hintHeight);
    offer(item, grip);
}

void TableEngine::offer(Clip& item, const Grip& grip) {
    growOnHover(hovers_, item);
    awaitPickUp(item, grip);
}

void TableEngine::awaitPickUp(Clip& item, const Grip& grip) {
    // The closure keeps its own copy of the grip, as a caller's temporary is gone by the pick-up.
    carrier_.offer(item, play::Glow::None, [this, &item, grip] {
        grip_ = grip;
        hovers_.clear();
        item.killTweens();
        // With the hover handlers cleared, no Out event would undo a scale of 1.1.
        item.setScale(1);
        if (!grip.keepsFrame) item.gotoAndStop(look::held);
        hint_.showAt(grip.hint);
        carrier_.pickUp(item, grip.dropped);
    });
}

void TableEngine::snapBack(Clip& item) {
    const auto rearm = [this, &item] {
        item.gotoAndStop(look::resting);
        hint_.showAbove(item, hintHeight);
        awaitPickUp(item, grip_);
    };
    carrier_.sendHome(rearm, snapBackMs);
}

void TableEngine::bringBack(Clip& item, const Node& target, After after, engine::Action home) {
    item.gotoAndStop(after == After::LooksUsed ? look::returning : look::resting);
    carrier_.showAgainAt(target.position() + besideTarget);
    carrier_.sendHome(std::move(home), returnMs);
    // The flight takes 1300 ms, so at 1400 the item has been home for 100 ms when its look
    // changes.
    if (after == After::LooksUsed) scope_.after(usedLookMs, [&item] { item.gotoAndStop(look::used); });
}

void growOnHover(engine::Scope& scope, Node& item) {
    scope.on(item, engine::Pointer::Over, [&item](engine::PointerEvent&) { item.setScale(hoverScale); });
    scope.on(item, engine::Pointer::Out, [&item](engine::PointerEvent&) { item.setScale(1); });
}

bool hits(const Node& item, const Node& target) {
    return item.overlaps(target.child("hit_mc"));
}

}  // namespace recipes::table
