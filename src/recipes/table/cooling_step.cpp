/*
 * Cools the cakes by sound from the microphone, then has them carried one by one to a stand. Until
 * the bar reaches its cool frame, two frame handlers and a puff timer run on blowing_, and closing
 * that scope ends them together. After that the tray and the stand slide into place, and
 * offerCakes() and drop() take turns until every portion is placed.
 */
#include "recipes/table/cooling_step.h"

namespace recipes::table {
namespace {

constexpr double blowingReadyMs = 100;
constexpr int leastBreath = 41;
constexpr int firstLull = 20;
constexpr int secondLull = 40;
constexpr int cool = 60;

constexpr double puffMs = 100;
constexpr engine::Point puffSource{590, 480};
constexpr double puffSpread = 80;
constexpr double puffScale = 0.5;
// Thirty frames at 3 each lift a puff by 90, from y 480 to 390, where it is removed. On the way
// its alpha falls by 0.3 and its scale grows from 0.5 to 0.575.
constexpr int puffFrames = 30;
/// What a puff does on each frame.
constexpr double puffRise = 3;
constexpr double puffFade = 0.01;
constexpr double puffGrowth = 0.0025;

constexpr double pauseMs = 1800;
constexpr engine::Point trayPlace{234.55, 525.1};
constexpr engine::Point standPlace{852.95, 521.55};
/// The frame of a place on the tray whose cake is gone.
constexpr int taken = 2;
/// The fingertip rests on the top of a cake that is left, from the origin of its place.
constexpr engine::Point cakeSpot{0, -20};
constexpr double coolingEndDelayMs = 1200;

}  // namespace

CoolingStep::CoolingStep(TableHost& host)
    : TableStep(host, "recipes/table/cones#cooling_step"),
      blowBar_(view_.clip("loader_mc1")),
      smoke_(view_.child("smokeCont_mc")),
      tray_(view_.child("tray5_mc")),
      stand_(view_.child("stand7_mc")),
      blowing_(scope_) {
    services_.device.openMicrophone(blowing_);
    blowing_.eachFrame([this] { raiseSmoke(); });
    blowing_.eachFrame([this] { listen(); });
    blowing_.after(blowingReadyMs, [this] {
        services_.ads.wireMoreGames(scenery_, view_.child("more_btn"));
        host_.showOverlay(Overlay::Blow);
        startPuffing();
    });
}

void CoolingStep::startPuffing() {
    // Cancelling first leaves a single timer, and the next puff comes a full interval after the
    // latest call.
    puffing_.cancel();
    puffing_ = blowing_.every(puffMs, [this] {
        const double offset = services_.stage.random().fraction() * puffSpread;
        engine::Node& puff = smoke_.addClip("recipes/table/cones#puff");
        puff.moveTo(puffSource + engine::Point{offset, 0});
        puff.setScale(puffScale);
    });
}

void CoolingStep::raiseSmoke() {
    const auto puffs = smoke_.children();
    // In a lull the next puff waits for the last one to fade.
    const bool lull = blowBar_.frame() == firstLull || blowBar_.frame() == secondLull;
    // Restarting the timer on each frame keeps putting off the next puff while one is left.
    if (lull && !puffs.empty()) startPuffing();
    for (const auto& puff : puffs) {
        puff->setY(puff->y() - puffRise);
        puff->setAlpha(puff->alpha() - puffFade);
        puff->setScale(puff->scaleX() + puffGrowth);
        if (puff->y() <= puffSource.y - puffFrames * puffRise) puff->remove();
    }
}

void CoolingStep::listen() {
    const bool hot = blowBar_.frame() < cool;
    // A level of 41 sets the bar playing and 40 does not. A quieter level does not stop a bar that
    // is already moving.
    if (hot && services_.device.microphoneLevel() >= leastBreath) blowBar_.play();
    view_.child("breeze").setVisible(blowBar_.playing());
    // Reached at frame 60 or later. cooled() closes the scope that calls listen(), so this happens
    // once.
    if (!hot) cooled();
}

void CoolingStep::cooled() {
    // Closing comes first, so that the timer cannot add a puff after the smoke has been emptied.
    blowing_.close();
    smoke_.removeChildren();
    host_.hideOverlay();
    scope_.after(pauseMs, [this] { bringStand(); });
}

void CoolingStep::bringStand() {
    blowBar_.hide();
    bar_.show();
    scope_.tween(tray_, {.to = trayPlace, .ms = slideMs});
    // Both slides take the same time, so the stand's arrival also serves as the tray's.
    scope_.tween(stand_, {.to = standPlace, .ms = slideMs}, [this] { offerCakes(); });
}

void CoolingStep::offerCakes() {
    hint_.showAt(freePlaceHint(
        tray_, "cone", [](engine::Clip& place) { return place.frame() != taken; }, cakeSpot));
    for (int number = 1; number <= portions; ++number) {
        engine::Clip& place = tray_.clip(engine::numbered("cone", number));
        carrier_.offer(place, play::Glow::None, [this, &place] {
            // Marked at the pick, not at the drop, so that the next hint passes over this place.
            place.gotoAndStop(taken);
            hint_.hide();
            carryNew("recipes/table/cones#loose_cake", "cupFill_mc", [this](engine::Node& cake) { drop(cake); });
        });
    }
}

void CoolingStep::drop(engine::Node& cake) {
    const int cone = firstFreePlace(cake, stand_, "cone", isEmpty);
    // A drop that hits no free cone leaves the cake with the carrier.
    if (cone == 0) return;
    playSound("Put");
    carrier_.discard();
    stand_.clip(engine::numbered("cone", cone)).gotoAndStop(occupied);
    bar_.playOn();
    // Counts before comparing, so the last portion finishes the step and each earlier one leads
    // back to the tray.
    ++filled_ == portions ? finish(coolingEndDelayMs) : offerCakes();
}

}  // namespace recipes::table
