#include "recipes/table/cooling_step.h"

namespace recipes::table {
namespace {

constexpr double readyMs = 100;
constexpr int leastBreath = 41;
constexpr int firstLull = 20;
constexpr int secondLull = 40;
constexpr int cool = 60;

constexpr double puffMs = 100;
constexpr engine::Point puffSource{590, 480};
constexpr double puffSpread = 80;

constexpr double pauseMs = 1800;
constexpr engine::Point trayPlace{234.55, 525.1};
constexpr engine::Point standPlace{852.95, 521.55};
constexpr double slideMs = 1000;
constexpr double hintHeight = 150;
constexpr double endDelayMs = 1200;

}  // namespace

CoolingStep::CoolingStep(TableHost& host)
    : TableStep(host, "recipes/table/cones#cooling_step"),
      blowBar_(view_.clip("loader_mc1")),
      smoke_(view_.child("smokeCont_mc")),
      tray_(view_.child("tray5_mc")),
      stand_(view_.child("stand7_mc")),
      blowing_(scope_) {
    services_.device.openMicrophone(blowing_);
    blowing_.eachFrame([this] { listen(); });
    blowing_.onCall(smoke_, "faded", [](engine::Clip& puff) { puff.remove(); });
    blowing_.after(readyMs, [this] {
        services_.ads.wireMoreGames(scenery_, view_.child("more_btn"));
        host_.showOverlay(Overlay::Blow);
        startPuffing();
    });
}

void CoolingStep::startPuffing() {
    puffing_.cancel();
    puffing_ = blowing_.every(puffMs, [this] {
        const double offset = services_.stage.random().fraction() * puffSpread;
        smoke_.addClip("recipes/table/cones#puff").moveTo(puffSource + engine::Point{offset, 0});
    });
}

void CoolingStep::listen() {
    const int frame = blowBar_.frame();
    if (frame == cool) return cooled();
    // In a lull the next puff waits for the last one to fade.
    if ((frame == firstLull || frame == secondLull) && !smoke_.children().empty()) startPuffing();
    if (services_.device.microphoneLevel() >= leastBreath) blowBar_.play();
}

void CoolingStep::cooled() {
    blowing_.close();
    smoke_.removeChildren();
    host_.hideOverlay();
    scope_.after(pauseMs, [this] { bringStand(); });
}

void CoolingStep::bringStand() {
    blowBar_.hide();
    bar_.show();
    scope_.tween(tray_, {.to = trayPlace, .ms = slideMs});
    scope_.tween(stand_, {.to = standPlace, .ms = slideMs}, [this] { offerCakes(); });
}

void CoolingStep::offerCakes() {
    hint_.showAbove(tray_, hintHeight);
    for (int number = 1; number <= portions; ++number) {
        engine::Clip& place = tray_.clip(engine::numbered("cone", number));
        carrier_.offer(place, play::Glow::None, [this, &place] {
            place.gotoAndStop(2);
            hint_.hide();
            carryNew("recipes/table/cones#loose_cake", "cupFill_mc", [this](engine::Node& cake) { drop(cake); });
        });
    }
}

void CoolingStep::drop(engine::Node& cake) {
    const int cone = firstFreePlace(cake, stand_, "cone", isEmpty);
    if (cone == 0) return;
    playSound("Put");
    discard(cake);
    stand_.clip(engine::numbered("cone", cone)).gotoAndStop(2);
    playOn(bar_);
    ++filled_ == portions ? finish(endDelayMs) : offerCakes();
}

}  // namespace recipes::table
