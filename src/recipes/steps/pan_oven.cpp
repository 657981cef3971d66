/*
 * Pours a jug by tilting it, sends it home and waits out a countdown. The oven clip sets the pace:
 * its calls `poured`, `closed` and `finished` start returnJug, bake and finish, and the taps armed
 * in between let it play on.
 */
#include "recipes/steps/pan_oven.h"

#include "engine/text_field.h"

namespace recipes {
namespace {

constexpr int tiltOverlay = 1;
constexpr engine::Point parkingOffset{150, -100};
constexpr engine::Point returnOffset{120, -80};
constexpr engine::Point raisedLidHint{0, -250};
constexpr double endMs = 1000;

}  // namespace

PanOven::PanOven(StepHost& host, const Data& data)
    : OvenStep(host, data.clip, data.entrance), data_(data), tilt_(scope_, services_.device) {
    scope_.onCall(oven_, "poured", [this] { returnJug(); });
    scope_.onCall(oven_, "closed", [this] { bake(); });
    scope_.onCall(oven_, "finished", [this] { finish(endMs); });
}

void PanOven::onItemDropped() {
    item_.moveTo(oven_.position() + parkingOffset);
    host_.showOverlay(tiltOverlay);
    // The overlay goes at `tipping` and comes back at `levelled`, so a jug levelled too early
    // brings the prompt up again.
    tilt_.start(item_, {.tipping = [this] { host_.hideOverlay(); },
                        .levelled = [this] { host_.showOverlay(tiltOverlay); },
                        .poured = [this] { pour(); }});
}

void PanOven::pour() {
    item_.hide();
    // Stays in force until the jug is home, where returnJug lifts it.
    blockProps(true);
    oven_.play();
}

void PanOven::returnJug() {
    // Undoes any turn left by the tilting before the jug is shown again.
    item_.setRotation(0);
    item_.nextFrame();
    item_.moveTo(oven_.position() + returnOffset);
    item_.show();
    carrier_.sendHome([this] {
        blockProps(false);
        hint_.showAt(oven_, raisedLidHint);
        playOnAtTap("hit");
    });
}

void PanOven::bake() {
    playSound("clocktime");
    countDown(view_.child("timepanel"), view_.field("timepanel.time_txt"), [this] {
        hint_.showAt(oven_, data_.entrance.doorHint);
        playOnAtTap("hit121");
    });
}

}  // namespace recipes
