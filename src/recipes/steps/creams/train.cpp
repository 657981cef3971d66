#include "recipes/steps/creams/train.h"

#include "recipes/ending/option_panel.h"

namespace recipes {
namespace {

using engine::Node;
using engine::numbered;
using engine::Tween;

constexpr int stationCount = 4;
constexpr int trainCupCount = 3;
constexpr Tween arrival{.x = 1055, .ms = 5000};
constexpr Tween departure{.x = -2000, .ms = 6000};
constexpr Tween lastDeparture{.x = -1422, .ms = 3000};
constexpr double buttonSlideMs = 1000;
constexpr double trainZoomShift = 100;
constexpr double zoomScale = 1.2;
constexpr double trainZoomMs = 1000;
constexpr double endScreenDelayMs = 800;

}  // namespace

Train::Train(StepHost& host, const Data& data)
    : Step(host, data.clip),
      data_(data),
      stop_(scope_),
      cups_(scope_),
      endScreen_(scope_, services_, view_),
      scene_(view_.child("bg")),
      train_(scene_.child("train")),
      motion_(train_.clip("motion")) {
    panel().clip("cc").nextFrame();
    host_.showButtons();
    approachStation();
}

void Train::tick(int number) {
    for (int other = 1; other <= trainCupCount; ++other)
        train_.child(numbered("tick", other)).setAlpha(other == number ? 1 : 0);
}

void Train::approachStation() {
    playSound("treakmill");
    motion_.play();
    scope_.tween(station(), arrival, [this] { arrive(); });
}

void Train::arrive() {
    motion_.stop();
    host_.showOverlay(Overlay::ChooseSundae);
    services_.sound.stopSound();
    for (int number = 1; number <= trainCupCount; ++number) {
        cup(number).setHandCursor(true);
        cups_.onPress(cup(number), [this, number] { pick(number); });
    }
}

void Train::pick(int number) {
    playSound("btpress");
    tick(number);
    station().child("hand_mc").show();
    stop_.onPress(panel(), [this, number] { changeOption(number); });
}

void Train::changeOption(int cupNumber) {
    station().child("hand_mc").hide();
    playSound("btpress");
    engine::Clip& layer = cup(cupNumber).clip(numbered("c", station_));
    const int offered = panel().clip("cc").frame();
    const int following = nextOption(panel(), layer);
    // The first station's panel shows what the next tap will give; the others show what the last one gave.
    layer.gotoAndStop(station_ == 1 ? offered : following);
    sparkleOver(view_, cup(cupNumber));

    const bool last = station_ == stationCount;
    Node& button = view_.child(last ? "done_bt" : "next_bt");
    scope_.tween(button, {.to = data_.buttonPlace, .ms = buttonSlideMs});
    stop_.onTap(button, [this, &button, last] {
        scope_.tween(button, {.to = data_.buttonAway, .ms = buttonSlideMs});
        leaveStation();
        last ? rideHome() : rideOn();
    });
}

void Train::leaveStation() {
    stop_.clear();
    host_.hideOverlay();
    playSound("btpress");
    tick(0);
    station().child("hand_mc").hide();
}

void Train::rideOn() {
    scope_.tween(station(), departure);
    ++station_;
    approachStation();
}

void Train::rideHome() {
    cups_.close();
    motion_.play();
    scope_.tween(station(), lastDeparture, [this] { zoomIn(); });
}

void Train::zoomIn() {
    motion_.stop();
    scope_.tween(scene_, {.x = scene_.x() + trainZoomShift, .scale = zoomScale, .ms = trainZoomMs});
    scope_.after(endScreenDelayMs, [this] {
        host_.hideButtons();
        host_.hideMoreGames();
        endScreen_.show(data_.endScreen);
    });
}

}  // namespace recipes
