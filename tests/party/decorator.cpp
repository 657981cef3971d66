/*
 * Drives party mode by tapping clips and reading their frames. Copying a target compares both
 * pictures kind by kind, opens a page where they differ and taps the wanted design; winning the
 * whole mode repeats that for each level.
 */
#include "party/decorator.h"

#include "party/kind_names.h"

namespace party {
namespace {

std::string layerOf(const std::string& picture, Kind kind) {
    return picture + "." + std::string(namesOf(kind).changeName);
}

std::string choiceOf(Kind kind, int design) {
    return "clips_mc." + engine::numbered(namesOf(kind).itemName, design);
}

}  // namespace

Decorator::Decorator(support::Setup setup) : Player(std::move(setup)) {
    toMode("decorat_btn");
}

void Decorator::pickOnBoard(int level) {
    const std::string entry = engine::numbered("leaderBoard_mc.a", level);
    waitUntilArmed(entry);
    tap(entry);
}

int Decorator::wanted(Kind kind) const {
    const std::string layer = layerOf("target_mc", kind);
    return sees(layer) ? frame(layer) : Outfit::bare;
}

// The cone's first frame is the bare one, so frame 5 means design 4. The target's frames carry the
// design number itself.
int Decorator::worn(Kind kind) const {
    return frame(layerOf("cone_mc", kind)) - 1;
}

void Decorator::openPage(Kind kind) {
    tap(kindButtonName(kind));
    waitUntilArmed(choiceOf(kind, 1));
}

void Decorator::choose(Kind kind, int design) {
    tap(choiceOf(kind, design));
}

void Decorator::copyTarget() {
    for (const Kind kind : allKinds) {
        // Skips a kind that already matches, such as a wrap that the target lacks, which would
        // have no design to tap.
        if (wanted(kind) == worn(kind)) continue;
        openPage(kind);
        choose(kind, wanted(kind));
    }
}

void Decorator::pressNext() {
    waitUntilArmed("next_btn");
    tap("next_btn");
}

void Decorator::winAllLevels() {
    tap("playGame_btn");
    for (awaitRound(); level() < lastLevel; awaitRound()) {
        copyTarget();
        pressNext();
    }
    // The last level leads to the end page without a press of Next, so it is played outside the
    // loop.
    copyTarget();
    waitUntil([this] { return page() == "endpage"; }, "the end page");
}

}  // namespace party
