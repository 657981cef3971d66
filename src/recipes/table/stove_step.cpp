/*
 * Ties the calls made by the stove, bowl and plate clips to the tools they free, and the drops of
 * those tools to the clips' playback, so that the stove's frame is the state of the cooking. In
 * each round the spoon goes from bowl to stove, then the spatula turns the waffle, lifts it and
 * lays it on the plate. The plate's "served" call flies the spatula home and then puts the stove
 * back on its hot frame.
 */
#include "recipes/table/stove_step.h"

namespace recipes::table {
namespace {

using After = TableEngine::After;

constexpr engine::Point oilParkOffset{100, -80};
constexpr double panHintHeight = 110;
constexpr double plateHintHeight = 100;
constexpr double browningMs = 2000;
constexpr double stoveEndDelayMs = 500;

/// The frames on which the stove waits.
namespace pan {
constexpr int hot = 137;
constexpr int set = 193;
constexpr int browned = 219;
constexpr int emptied = 220;
}  // namespace pan

}  // namespace

StoveStep::StoveStep(TableHost& host)
    : TableStep(host, "recipes/table/stove#stove_step"),
      stove_(view_.clip("stove_mc")),
      bowl_(view_.clip("bowl_mc")),
      plate_(view_.clip("plate10_mc")),
      oil_(view_.clip("oil_mc")),
      spoon_(view_.clip("spoon10_mc")),
      spatula_(view_.clip("spatula2")),
      pouring_(scope_, host, stove_, bar_) {
    followStove();
    followBowlAndPlate();
    whenReady([this] {
        engine::Node& button = stove_.child("button_mc");
        hint_.showAt(button, switchHint);
        scope_.onTap(button, [this] { switchOn(); });
    });
}

void StoveStep::followStove() {
    scope_.onCall(stove_, "hot",
                  [this] { engine_.arm(spoon_, {.hint = above(bowl_), .dropped = [this] { dropSpoon(); }}); });
    scope_.onCall(stove_, "spooned", [this] { engine_.bringBack(spoon_, stove_, After::LooksAsNew); });
    scope_.onCall(stove_, "set",
                  [this] { engine_.arm(spatula_, {.hint = above(stove_), .dropped = [this] { dropSpatula(); }}); });
    scope_.onCall(stove_, "turned", [this] {
        spatula_.show();
        scope_.after(browningMs, [this] {
            stove_.gotoAndStop(pan::browned);
            hint_.showAbove(stove_, panHintHeight);
        });
    });
}

void StoveStep::followBowlAndPlate() {
    scope_.onCall(bowl_, "scooped", [this] {
        bowl_.clip("level").nextFrame();
        spoon_.show();
        hint_.showAbove(stove_, panHintHeight);
    });
    scope_.onCall(plate_, "served", [this] {
        engine_.bringBack(spatula_, plate_, After::LooksAsNew, [this] { stove_.gotoAndStop(pan::hot); });
    });
    scope_.onCall(plate_, "full", [this] { finish(stoveEndDelayMs); });
}

void StoveStep::switchOn() {
    stove_.clip("button_mc").gotoAndStop(2);
    stove_.child("flames").show();
    engine_.arm(oil_, {.hint = above(stove_), .dropped = [this] { dropOil(); }});
}

void StoveStep::dropOil() {
    // A miss sends the oil home to be offered again, whereas a spoon or spatula dropped in the
    // wrong place stays in the hand.
    if (!hits(oil_, stove_)) return engine_.snapBack(oil_);
    carrier_.letGo();
    hint_.hide();
    pouring_.start(oil_, oilParkOffset, [this] { engine_.bringBack(oil_, stove_, After::LooksUsed); });
}

void StoveStep::dropSpoon() {
    // The bowl must be back on frame 1, so that a scoop is not started in the middle of another.
    if (spoon_.frame() == look::held && bowl_.frame() == 1 && hits(spoon_, bowl_)) {
        spoon_.gotoAndStop(look::loaded);
        bowl_.playOn();
    } else if (spoon_.frame() == look::loaded && hits(spoon_, stove_)) {
        carrier_.letGo();
        spoon_.gotoAndStop(look::resting);
        bar_.play();
        stove_.play();
    } else {
        // Leaves before the hint and the spoon are hidden, as nothing was done with them.
        return;
    }
    hint_.hide();
    spoon_.hide();
}

void StoveStep::dropSpatula() {
    const bool overPan = hits(spatula_, stove_);
    if (overPan && stove_.frame() == pan::set) {
        hint_.hide();
        // Hidden but not let go: the carrier still holds the spatula, which shows again at
        // "turned", ready to lift the browned waffle.
        spatula_.hide();
        bar_.play();
        stove_.play();
    } else if (overPan && stove_.frame() == pan::browned) {
        spatula_.gotoAndStop(look::loaded);
        hint_.showAbove(plate_, plateHintHeight);
        bar_.play();
        // Leaving the browned frame keeps a second drop over the pan from lifting the same waffle
        // again.
        stove_.gotoAndStop(pan::emptied);
    } else if (spatula_.frame() == look::loaded && hits(spatula_, plate_)) {
        carrier_.letGo();
        hint_.hide();
        spatula_.gotoAndStop(look::resting);
        spatula_.hide();
        plate_.play();
    }
}

}  // namespace recipes::table
