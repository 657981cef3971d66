/*
 * Runs the two steps in which items are carried to a stand of cones, with the shared flow in
 * DressingStep and the differences in a Setup and two virtual methods. Each round presents and
 * offers the items in `left_`; a drop on a bare cone hides the item until the stand calls
 * `dressed`. After its second cone the item goes home, leaves the table and starts the next round.
 * CreamStep writes the kind of each cone to the host, and SyrupStep reads those kinds to draw its
 * cones.
 */
#include "recipes/table/dressing_step.h"

namespace recipes::table {
namespace {

using engine::Clip;
using engine::numbered;

constexpr int conesPerItem = 2;
constexpr double barPerCone = 100;
constexpr double nextOfferMs = 800;

constexpr double moveUpMs = 300;
/// The fingertip rests on the top of a cream and on the shoulder of a syrup, from their origins.
constexpr engine::Point creamSpot{0, -70};
constexpr double syrupShoulder = -50;
constexpr std::array<double, 3> syrupPlaces{776, 944, 1120};

}  // namespace

DressingStep::DressingStep(TableHost& host, const Setup& setup)
    : TableStep(host, setup.clip), stand_(view_.child(setup.stand)), setup_(setup), progress_(scope_, bar_) {
    // `present` is pure virtual here, so offerItems may run only once the derived constructor is
    // done.
    whenReady([this] {
        services_.ads.wireMoreGames(scenery_, view_.child("more_btn"));
        offerItems();
    });
}

Clip& DressingStep::item(int kind) const {
    return view_.clip(numbered(setup_.itemPrefix, kind));
}

// Both the test for a bare cone and the new frame go through here, so they look at the same clip.
Clip& DressingStep::layerOf(Clip& cone) const {
    return setup_.layer.empty() ? cone : cone.clip(setup_.layer);
}

engine::Point DressingStep::standHint() const {
    return freePlaceHint(
        stand_, "cone", [this](Clip& cone) { return isEmpty(layerOf(cone)); }, setup_.standSpot);
}

void DressingStep::offerItems() {
    if (left_.empty()) return progress_.complete([this] { finish(SlidingBar::lingerMs); });
    present(left_);
    for (const int kind : left_) {
        engine_.offer(item(kind), {.hint = standHint(), .dropped = [this, kind] { drop(kind); }});
    }
}

void DressingStep::drop(int kind) {
    const int cone = firstFreePlace(item(kind), stand_, "cone", [this](Clip& one) { return isEmpty(layerOf(one)); });
    if (cone == 0) return;
    playSound("Put");
    hint_.hide();
    item(kind).hide();
    ++conesDressed_;
    progress_.advance(barPerCone);
    dressed(cone, kind);
    // Frame 1 is passed over: kind 1 shows frame 2 and kind 3 shows frame 4.
    layerOf(stand_.clip(numbered("cone", cone))).gotoAndStop(kind + 1);
    scope_.onCall(stand_, "dressed", [this, kind] { takeBack(kind); });
}

void DressingStep::takeBack(int kind) {
    item(kind).show();
    // Counting all cones together works because one item dresses both of its cones before another
    // is offered: 1, 3 and 5 ask for a second cone, 2, 4 and 6 send the item home.
    if (conesDressed_ % conesPerItem != 0) return hint_.showAt(standHint());
    item(kind).gotoAndStop(setup_.homewardLook);
    carrier_.sendHome([this, kind] { sendOff(kind); }, slideMs);
}

void DressingStep::sendOff(int kind) {
    std::erase(left_, kind);
    item(kind).gotoAndStop(setup_.leavingLook);
    scenery_.tween(item(kind), {.x = offStageX, .ms = slideMs});
    scope_.after(nextOfferMs, [this] { offerItems(); });
}

CreamStep::CreamStep(TableHost& host)
    : DressingStep(host, {.clip = "recipes/table/cones#cream_step",
                          .itemPrefix = "coneDrag",
                          .stand = "tray12_mc",
                          .standSpot = {0, -20}}),
      kinds_(host.coneKinds()),
      front_(item(1).position()) {}

// The hand always points at one place, so a cream moves up when that is vacant.
void CreamStep::present(const std::vector<int>& left) {
    hint_.showAt(touching(front_ + creamSpot));
    // With kinds 2 and 3 left, cream 2 moves to the front; if cream 2 went first, cream 1 is there
    // already.
    scope_.tween(item(left.front()), {.to = front_, .ms = moveUpMs});
}

void CreamStep::dressed(int cone, int kind) {
    kinds_.at(static_cast<std::size_t>(cone - 1)) = kind;
}

SyrupStep::SyrupStep(TableHost& host)
    : DressingStep(host, {.clip = "recipes/table/cones#syrup_step",
                          .itemPrefix = "syrup",
                          .stand = "tray13_mc",
                          .layer = "cone_mc",
                          .standSpot = {0, -60},
                          .homewardLook = look::returning,
                          .leavingLook = look::resting}) {
    // The cone's own frame is its kind without the + 1, since the syrup is shown by the layer
    // inside it.
    for (int cone = 0; const int kind : host.coneKinds()) stand_.clip(numbered("cone", ++cone)).gotoAndStop(kind);
}

// The hand and the coasters go from left to right, so the syrups that are left close up to the right.
void SyrupStep::present(const std::vector<int>& left) {
    // With syrups 1 and 3 left, usedUp is 1: the hand points at x 944, `ht1` is hidden, and the
    // syrups move to 944 and 1120.
    const std::size_t usedUp = syrupPlaces.size() - left.size();
    hint_.showAt(touching({syrupPlaces.at(usedUp), item(left.front()).y() + syrupShoulder}));
    if (usedUp > 0) view_.child(numbered("ht", static_cast<int>(usedUp))).hide();
    for (std::size_t place = usedUp; const int kind : left) {
        scope_.tween(item(kind), {.x = syrupPlaces.at(place++), .ms = moveUpMs});
    }
}

}  // namespace recipes::table
