/*
 * Works through a list of actions on a bowl: `proceed` picks the next one, its `begin` overload
 * runs it, and its completion leads back to `proceed` until the list is used up. In a pour or
 * shake, the player carries an item to the bowl and makes a gesture; then the bowl clip plays, and
 * its "used" call brings the item back. The callbacks hold references into `data_`, which outlives
 * the step.
 */
#include "recipes/steps/bowls/bowl.h"

#include <utility>

namespace recipes {

using engine::Action;
using engine::Clip;
using engine::Node;

namespace {

constexpr double bowlEndDelayMs = 1000;
constexpr double openedHintHeight = 200;
constexpr int fullLook = 1;
constexpr int openLook = 2;

Clip& lidOf(Clip& item, const bowl::Pour& pour) {
    return pour.lid.empty() ? item : item.clip(pour.lid);
}

}  // namespace

Bowl::Bowl(StepHost& host, const Data& data)
    : Step(host, data.clip),
      data_(data),
      bowl_(&view_.clip(data.firstBowl)),
      tilt_(scope_, host),
      shakes_(scope_, services_.device),
      hold_(scope_, services_.sound),
      pinch_(scope_, services_.device) {
    scope_.after(0, proceeding());
}

void Bowl::proceed() {
    if (next_ == data_.actions.size()) return finish(bowlEndDelayMs);
    // The index moves on before `begin` runs. A `Swap` with nothing to fade or slide calls
    // `proceed` again from inside `begin`, and must find the following action there.
    std::visit([this](const auto& action) { begin(action); }, data_.actions[next_++]);
}

void Bowl::begin(const bowl::Intro& intro) {
    if (!intro.nextBowl.empty()) bowl_ = &view_.clip(intro.nextBowl);
    slideIn(intro.slides, proceeding());
}

void Bowl::begin(const bowl::Swap& swap) {
    // `Throughout` keeps the props blocked until the slides have arrived; any other value except
    // `None` blocks them during the fade, and `bringIn` lifts it.
    blockProps(swap.blocker != bowl::Blocker::None);
    if (swap.fade.empty()) return bringIn(swap);
    for (const std::string_view name : swap.fade) {
        Node& prop = view_.child(name);
        scope_.tween(prop, {.alpha = 0, .ms = swap.fadeMs}, [&prop] { prop.hide(); });
    }
    // One timer as long as the fades, so the new props come in once, however many old ones
    // disappear.
    scope_.after(swap.fadeMs, [this, &swap] { bringIn(swap); });
}

void Bowl::bringIn(const bowl::Swap& swap) {
    blockProps(swap.blocker == bowl::Blocker::Throughout);
    const Action arrived = [this] {
        blockProps(false);
        proceed();
    };
    if (!swap.together) return slideInTurn(swap.slides, arrived);
    // All slides start together, and `arrived` hangs on the last one listed, not on the slowest.
    // If the last takes 300 ms and another 500, the next action begins at 300. The list needs at
    // least one slide here, or nothing calls `proceed`.
    for (const Slide& one : swap.slides) slide(one, &one == &swap.slides.back() ? arrived : Action{});
}

void Bowl::begin(const bowl::Pause& pause) {
    if (pause.blocksProps) blockProps(true);
    scope_.after(pause.ms, proceeding());
}

void Bowl::begin(const bowl::Pour& pour) {
    if (pour.opens != bowl::Opens::OnFirstPress) return offerToPour(pour);
    Clip& item = view_.clip(pour.item);
    arm(item, data_.hintHeight, data_.glow, [this, &pour, &item] {
        item.gotoAndStop(openLook);
        offerToPour(pour);
        // Has to follow `offerToPour`, whose `arm` has just placed the hint at the usual height.
        hint_.showAbove(item, openedHintHeight);
    });
}

void Bowl::offerToPour(const bowl::Pour& pour) {
    Clip& item = view_.clip(pour.item);
    const auto showLid = [&item, &pour](int look) {
        if (pour.opens == bowl::Opens::InHand) lidOf(item, pour).gotoAndStop(look);
    };
    // A miss comes back through this method, so an item opened in the hand is closed again before
    // the new offer.
    showLid(fullLook);
    arm(item, data_.hintHeight, data_.glow, [this, &pour, &item, showLid] {
        showLid(openLook);
        hint_.showAt(*bowl_, data_.hint);
        carryTo(
            item, bowl_->child("bowlhit"), [this, &pour] { awaitTilt(pour); }, [this, &pour] { offerToPour(pour); });
    });
}

void Bowl::awaitTilt(const bowl::Pour& pour) {
    Clip& item = view_.clip(pour.item);
    item.moveTo(bowl_->position() + pour.parked.value_or(data_.parked));
    tilt_.start(item, [this, &item] { playInPlaceOf(item); });
    scope_.onCall(*bowl_, "wantsPinch", [this] { awaitPinch(); });
    // With `beforeSwitch` the next action starts during the pour, on this call. The return below
    // then skips its own `proceed`, which would otherwise start one action too many.
    if (pour.beforeSwitch) scope_.onCall(*bowl_, "wantsSwitch", proceeding());
    awaitReturn(item, pour.usedLook, [this, &pour, &item] {
        // The lid closes once the item is home, not when it leaves the bowl.
        if (pour.opens == bowl::Opens::InHand) lidOf(item, pour).gotoAndStop(fullLook);
        if (!pour.beforeSwitch) proceed();
    });
}

void Bowl::awaitPinch() {
    host_.showOverlay(Overlay::Pinch);
    pinch_.start([this] {
        host_.hideOverlay();
        bowl_->playOn();
    });
}

void Bowl::begin(const bowl::Shake& shake) {
    Clip& item = view_.clip(shake.item);
    offerForBowl(item, [this, &shake, &item] {
        item.moveTo(bowl_->position() + shake.parked.value_or(data_.parked));
        item.setRotation(shake.angle);
        host_.showOverlay(Overlay::Shake);
        shakes_.start([this, &item] { playInPlaceOf(item); });
        // The return waits for the bowl's "used" call, which can come only after the shaking has
        // set the bowl playing.
        awaitReturn(item, openLook, proceeding());
    });
}

void Bowl::offerForBowl(Node& item, const Action& landed) {
    arm(item, data_.hintHeight, data_.glow, [this, &item, landed] {
        hint_.showAt(*bowl_, data_.hint);
        // A miss sends the item home and then offers it afresh with the same `landed`.
        carryTo(item, bowl_->child("bowlhit"), landed, [this, &item, landed] { offerForBowl(item, landed); });
    });
}

void Bowl::carryTo(Node& item, Node& target, Action landed, Action missed) {
    carrier_.pickUp(item, [this, &item, &target, landed = std::move(landed), missed = std::move(missed)] {
        if (!item.overlaps(target)) return carrier_.sendHome(missed);
        carrier_.letGo();
        hint_.hide();
        landed();
    });
}

void Bowl::playInPlaceOf(Node& item) {
    // The item stays hidden while the bowl plays, until `awaitReturn` shows it again.
    item.hide();
    bowl_->raise();
    bowl_->play();
}

void Bowl::awaitReturn(Clip& item, int look, Action home) {
    scope_.onCall(*bowl_, "used", [this, &item, look, home = std::move(home)] {
        // Pours and shakes both return through here, so the shake gesture and its overlay are
        // ended in either case.
        shakes_.stop();
        host_.hideOverlay();
        item.gotoAndStop(look);
        carrier_.showAgainAt(bowl_->position() + data_.back);
        // The flight may outlast the goal.
        constexpr double ms = play::Carrier::flightMs;
        scenery_.tween(item, {.to = carrier_.home(), .ms = ms}, [&item] { play::showShadow(item, true); });
        // Waits as long as the flight, but on `scope_`: if the step ends meanwhile, the item still
        // lands and `home` does not run.
        if (home) scope_.after(ms, home);
    });
}

}  // namespace recipes
