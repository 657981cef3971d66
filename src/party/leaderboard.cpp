/*
 * Fills in the best times up to the highest unlocked level, slides the board in over a veil and
 * reports the level picked. The entries answer only after the slide, and closing clears the scope,
 * so each opening wires its presses anew.
 */
#include "party/leaderboard.h"

#include "engine/stage.h"
#include "engine/text_field.h"
#include "party/rules/times.h"

namespace party {
namespace {

constexpr engine::Tween boardIn{.y = 365, .ms = Leaderboard::slideMs};
constexpr engine::Tween boardOut{.y = -563, .ms = Leaderboard::slideMs};
constexpr int unlockedFrame = 2;

}  // namespace

Leaderboard::Leaderboard(engine::Scope& owner, engine::Node& page)
    : board_(page.child("leaderBoard_mc")), veil_(page.child("board_veil")), scope_(owner) {}

void Leaderboard::open(const Records& records, Exit exit, Picked picked) {
    const int highest = records.highestLevel();
    // Entries above the highest level are left untouched and get no press handler.
    for (int level = 1; level <= highest; ++level) {
        entry(level).gotoAndStop(unlockedFrame);
        entry(level).field("_txt").setText(recordText(records.bestTime(level)));
        entry(level).setButton(true);
    }
    engine::Node& closeButton = board_.child("cl_btn");
    closeButton.setVisible(exit == Exit::CloseButton);
    scope_.onPress(closeButton, [this] { close(); });

    veil_.show();
    // Each entry keeps its own copy of `picked`, since this callback is over long before a press.
    scope_.tween(board_, boardIn, [this, highest, picked = std::move(picked)] {
        for (int level = 1; level <= highest; ++level) {
            scope_.onPress(entry(level), [this, level, picked] {
                close();
                picked(level);
            });
        }
    });
}

engine::Clip& Leaderboard::entry(int level) const {
    return board_.clip(engine::numbered("a", level));
}

void Leaderboard::close() {
    // Drops the presses and any slide in progress. It has to run before the outward slide is
    // started in the same scope.
    scope_.clear();
    scope_.stage().input().uncover(board_, scope_.tween(board_, boardOut));
    veil_.hide();
}

}  // namespace party
