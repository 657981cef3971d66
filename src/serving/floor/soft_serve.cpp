/*
 * Fills a cone in steps that calls from the machine's clip carry forward. `pullLever` starts the
 * lever, "leverPulled" starts the cream, and "creamPoured" ends the flow. `takeIceCream` then
 * passes cone and flavour to the hand and empties the machine. A plain ice cream may also come
 * back through `accept`, which keeps its flavour in `putBack_` rather than `poured_`.
 */
#include "serving/floor/soft_serve.h"

#include "serving/floor/layers.h"

namespace serving {
namespace {

constexpr int firstMovingFrame = 2;
constexpr int fullCreamFrame = 17;
constexpr double creamSoundDelayMs = 100;

}  // namespace

SoftServe::SoftServe(const Shop& shop, engine::Scope& parent, Hand& hand)
    : shop_(shop),
      scope_(parent),
      hand_(hand),
      machine_(shop.view.clip("machin")),
      lamp_(shop.view.child("chit")),
      cones_{.clip = "cone_mc", .next = "up_btn", .previous = "down_btn", .kinds = shop.level.cones},
      flavours_{.clip = "cream_mc", .next = "up1_btn", .previous = "down1_btn", .kinds = shop.level.flavours} {
    showArrows(shop_, cones_);
    showArrows(shop_, flavours_);
}

void SoftServe::open() {
    wireArrows(shop_, scope_, cones_);
    wireArrows(shop_, scope_, flavours_, [this] { changeFlavour(); });
    scope_.onPress(shop_.view.child(cones_.clip), [this] { takeCone(); });
    scope_.onPress(shop_.view.child(flavours_.clip), [this] { pullLever(); });
    scope_.onPress(machine_.child("kit"), [this] { takeIceCream(); });
    scope_.onCall(machine_, "leverPulled", [this] { startFlow(); });
    scope_.onCall(machine_, "creamPoured", [this] { endFlow(); });
}

bool SoftServe::accept(const Held& held) {
    if (held.fromTray || held.iceCream.extras() > 0 || !held.node.overlaps(machine_.child("mac.hit"))) return false;
    standCone(held.iceCream.cone);
    machine_.child("nudge").hide();
    putBack_ = held.iceCream.flavour;
    if (!poured_) machine_.clip("cre").gotoAndStop(creamCode(*putBack_));
    return true;
}

void SoftServe::takeCone() {
    // The machine is emptied when a cone is lifted, not when it lands, so a cone dropped elsewhere
    // leaves it empty.
    empty();
    const int kind = shop_.view.clip(cones_.clip).frame();
    engine::Node& cone = shop_.view.child(engine::numbered("c", kind));
    hand_.carry(cone, [this, &cone, kind] {
        dimLamp();
        if (cone.overlaps(machine_.child("mac.hit"))) standCone(kind);
    });
}

void SoftServe::standCone(int kind) {
    cone_ = kind;
    machine_.clip("cn1").gotoAndStop(kind);
    machine_.child("cn1").show();
    machine_.child("cn").show();
    machine_.child("outline").hide();
    machine_.child("nudge").show();
}

void SoftServe::changeFlavour() {
    // The machine's own frame is the chosen flavour, and `startFlow` reads it from there.
    machine_.gotoAndStop(shop_.view.clip(flavours_.clip).frame());
    dimLamp();
    // Cream at rest is set to full again after the change of frame. Cream still flowing is left to
    // run on.
    if (poured_ && !pourOf(*poured_).playing()) pourOf(*poured_).gotoAndStop(fullCreamFrame);
}

void SoftServe::pullLever() {
    if (!cone_) return;
    shop_.playSound("butt");
    scope_.after(creamSoundDelayMs, [this] { shop_.playSound("creamsound"); });
    // Must come before `busy_` is set and the lever moves: it calls `endFlow`, which clears the
    // flag and sends the lever back to frame 1.
    removeCream();
    busy_ = true;
    lamp_.show();
    machine_.clip("mac").gotoAndPlay(firstMovingFrame);
}

void SoftServe::startFlow() {
    shop_.view.child("dehit").show();
    // The flavour is fixed here, not at the press, so an arrow pressed in between still counts.
    poured_ = machine_.frame();
    pourOf(*poured_).gotoAndPlay(firstMovingFrame);
}

void SoftServe::endFlow() {
    shop_.view.child("dehit").hide();
    machine_.clip("mac").gotoAndStop(1);
    busy_ = false;
}

void SoftServe::takeIceCream() {
    // Cream that has flowed here goes before the flavour of an ice cream put back.
    const auto flavour = poured_ ? poured_ : putBack_;
    if (busy_ || !cone_ || !flavour) return;
    hand_.hold({.cone = *cone_, .flavour = *flavour});
    empty();
}

void SoftServe::removeCream() {
    machine_.child("nudge").hide();
    endFlow();
    if (poured_) pourOf(*poured_).gotoAndStop(1);
    machine_.clip("cre").gotoAndStop(1);
    poured_.reset();
    putBack_.reset();
}

void SoftServe::empty() {
    removeCream();
    cone_.reset();
    machine_.child("cn1").hide();
    machine_.child("cn").hide();
    machine_.child("outline").show();
}

engine::Clip& SoftServe::pourOf(int flavour) const {
    return machine_.clip(engine::numbered("crm", flavour));
}

}  // namespace serving
