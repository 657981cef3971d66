/*
 * Chains the pouring and baking through calls from the oven clip: "poured" returns the jug,
 * "closed" starts the countdown and "finished" ends the step. Each door tap is armed at the point
 * where it is due.
 */
#include "recipes/steps/baking/pan_oven.h"

#include "engine/text_field.h"

namespace recipes {
namespace {

constexpr engine::Point parkingOffset{150, -100};
constexpr engine::Point panOvenReturnOffset{120, -80};
constexpr engine::Point raisedLidHint{0, -250};
constexpr double panOvenEndMs = 1000;
constexpr double openMs = 500;

}  // namespace

PanOven::PanOven(StepHost& host, const Data& data)
    : OvenStep(host, data.clip, data.entrance), data_(data), tilt_(scope_, host) {
    scope_.onCall(oven_, "poured", [this] { returnJug(); });
    scope_.onCall(oven_, "closed", [this] { bake(); });
    scope_.onCall(oven_, "finished", [this] { finish(panOvenEndMs, openMs); });
}

void PanOven::onItemDropped() {
    item_.moveTo(oven_.position() + parkingOffset);
    tilt_.start(item_, [this] { pour(); });
}

void PanOven::pour() {
    item_.hide();
    // The props stay blocked through the pouring and the jug's way home; `returnJug` frees them
    // just before it arms the lid.
    blockProps(true);
    oven_.play();
}

void PanOven::returnJug() {
    // Done while the jug is still hidden, so it reappears with its new look.
    item_.nextFrame();
    carrier_.showAgainAt(oven_.position() + panOvenReturnOffset);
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
