#include "play/carrier.h"

#include "engine/stage.h"

namespace play {
namespace {

/// Where a thing overlaps no target.
constexpr engine::Point farFromEverything{-1e6, -1e6};

/// Whether the node lies in the branch of the game that holds `item`, below the stage's root: not in a layer over the
/// whole game, nor in one that has gone.
bool besideItem(const engine::Node& node, const engine::Node& item) {
    for (const engine::Node* each = &node; each; each = each->parent()) {
        if (each->contains(item)) return each->parent() != nullptr;
    }
    return false;
}

/// Runs `heard` with the item far from every target, as the owner of a carry that ended as a miss hears its release,
/// and then puts the item back where it was.
void hearAsMiss(engine::Node& item, const engine::Action& heard) {
    const engine::Handle<> handle = item;
    const engine::Point held = item.position();
    item.moveTo(farFromEverything);
    heard();
    if (handle) handle->moveTo(held);
}

}  // namespace

using engine::Action;
using engine::Node;
using engine::Pointer;

void Carrier::offer(Node& item, Glow glow, Action pressed) {
    offers_.onTap(item, [this, pressed = std::move(pressed)] {
        withdrawOffers();
        pressed();
    });
    if (glow == Glow::None) return;
    glowOnHover(offers_, item);
    if (glow == Glow::Lingers) offers_.off(item, Pointer::Out);
    offers_.onEnd([handle = engine::Handle<>(item)] {
        if (handle) handle->setGlow(false);
    });
}

void Carrier::pickUp(Node& item, Action released, Over over) {
    home_ = item.position();
    showShadow(item, false);
    carry(item, std::move(released), over);
}

void Carrier::carry(Node& item, Action released, Over over) {
    letGo();
    item_ = item;
    item.show();
    item.raise();
    drag_ = grip_.drag(item);
    if (!released) return;
    if (over == Over::It) grip_.onRelease(item, released);
    grip_.on(grip_.stage().root(), Pointer::Release, [this, released, over](engine::PointerEvent& release) {
        if (!item_) return;
        const Lift lift = liftOf(release, *item_);
        if (lift == Lift::Miss) return dropAsMiss(released);
        if (lift == Lift::Drop && over == Over::Anywhere) released();
    });
}

void Carrier::dropAsMiss(const Action& released) {
    cutOffAt_ = item_->position();
    hearAsMiss(*item_, released);
    cutOffAt_.reset();
}

void Carrier::letGo() {
    grip_.clear();
}

void Carrier::putAway() {
    letGo();
    item_->hide();
}

void Carrier::discard() {
    letGo();
    item_->remove();
}

void Carrier::showAgainAt(engine::Point place) {
    item_->setRotation(0);
    item_->moveTo(place);
    item_->show();
    item_->raise();
}

void Carrier::sendHome(Action arrived, double ms) {
    letGo();
    Node& item = *item_;
    // A miss that no release beside a target made flies home from where the thing was.
    if (cutOffAt_) item.moveTo(*cutOffAt_);
    flights_.tween(item, {.to = home_, .ms = ms}, [&item, arrived = std::move(arrived)] {
        showShadow(item, true);
        if (arrived) arrived();
    });
}

Lift liftOf(const engine::PointerEvent& release, const Node& item) {
    if (release.cancelled) return Lift::Miss;
    if (release.pressed && !besideItem(*release.pressed, item)) return Lift::Unheard;
    // A release that reached nothing, as over a layer that has just closed, still lifts the finger off the game.
    return !release.target.parent() || besideItem(release.target, item) ? Lift::Drop : Lift::Miss;
}

engine::Task onLift(engine::Scope& scope, Node& item, Action lifted, int priority) {
    const auto heard = [handle = engine::Handle<>(item), lifted = std::move(lifted)](engine::PointerEvent& release) {
        if (!handle) return;
        const Lift lift = liftOf(release, *handle);
        if (lift == Lift::Miss) return hearAsMiss(*handle, lifted);
        if (lift == Lift::Drop) lifted();
    };
    return scope.on(scope.stage().root(), Pointer::Release, heard, priority);
}

void glowOnHover(engine::Scope& scope, Node& item) {
    scope.on(item, Pointer::Over, [&item](engine::PointerEvent&) { item.setGlow(true); });
    scope.on(item, Pointer::Out, [&item](engine::PointerEvent&) { item.setGlow(false); });
}

void showShadow(Node& item, bool shown) {
    for (const auto& child : item.children()) {
        if (child->name() == "sh" || child->name().starts_with("shadow")) child->setVisible(shown);
    }
}

int firstFreeTarget(const Node& item, const Node& holder, std::string_view prefix, int count,
                    const std::function<bool(int)>& free, std::string_view dropArea) {
    for (int number = 1; number <= count; ++number) {
        const Node& target = holder.child(engine::numbered(prefix, number));
        const Node* area = target.find(dropArea);
        if (free(number) && item.overlaps(area ? *area : target)) return number;
    }
    return 0;
}

}  // namespace play
