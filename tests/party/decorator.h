#pragma once

#include <string>

#include "party/rules/levels.h"
#include "support/player.h"

namespace party {

/// Plays party mode, knowing only what the screen shows.
class Decorator : public support::Player {
public:
    /// Starts on the party menu.
    explicit Decorator(support::Setup setup = {});

    /// Until the kind buttons take a press.
    void awaitRound() { waitFor("item1"); }
    void pickOnBoard(int level);

    int level() const { return std::stoi(text("level_txt")); }
    /// The design that the target picture shows.
    int wanted(Kind kind) const;
    /// The design that the cone shows.
    int worn(Kind kind) const;

    void openPage(Kind kind);
    /// Taps a design of the open page.
    void choose(Kind kind, int design);
    /// Puts on the target's design of each kind, icing first.
    void copyTarget();
    /// From a win: waits for Next, and presses it.
    void pressNext();
    /// From the party menu to the end page.
    void winAllLevels();
};

}  // namespace party
