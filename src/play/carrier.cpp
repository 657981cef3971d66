#include "play/carrier.h"

#include "engine/stage.h"

namespace play {
namespace {

/// Where a thing overlaps no target.
constexpr engine::Point farFromEverything{-1e6, -1e6};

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

void Carrier::pickUp(Node& item, Action released) {
    home_ = item.position();
    pickedUp_ = item;
    showShadow(item, false);
    carry(item, std::move(released));
}

void Carrier::carry(Node& item, Action released) {
    letGo();
    item_ = item;
    item.show();
    item.raise();
    drag_ = grip_.drag(item);
    if (!released) return;
    grip_.onRelease(item, released);
    grip_.on(grip_.stage().root(), Pointer::Release, [this, released](engine::PointerEvent& event) {
        if (event.cancelled && item_.get() == pickedUp_.get()) dropAsMiss(released);
    });
}

void Carrier::dropAsMiss(const Action& released) {
    const engine::Handle<> item = item_;
    cutOffAt_ = item->position();
    item->moveTo(farFromEverything);
    released();
    if (item) item->moveTo(*cutOffAt_);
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
    // A miss that the game's leaving made flies home from where the finger was lifted.
    if (cutOffAt_) item.moveTo(*cutOffAt_);
    flights_.tween(item, {.to = home_, .ms = ms}, [&item, arrived = std::move(arrived)] {
        showShadow(item, true);
        if (arrived) arrived();
    });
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
