#pragma once

#include <optional>

#include "party/leaderboard.h"
#include "party/round.h"
#include "party/rules/records.h"
#include "party/visit.h"
#include "play/services.h"

namespace party {

/// The decorating game: one round after another, and all that happens between them.
class PartyMode {
public:
    static constexpr auto pieceName = "PartyMode";

    /// `page` holds the container, the leaderboard and the back, menu and mute buttons.
    PartyMode(engine::Scope& owner, play::Services& services, engine::Node& page, Visit& visit);

private:
    /// Replaces the scene with a new one, in which everything is at its drawn place.
    void reset();
    void showPageButtons(bool shown);
    /// Calls `cheered` as the girl sets off.
    void celebrate(engine::Action cheered);

    void playLevel(int level, double delayMs);
    void win(int level, int seconds);
    void showLevelUp();
    void pressNext();
    void leaveLevelUp();

    void wireFreePlay();
    void playFree();
    void pressDone();
    void playFreeAgain();
    void showEndButtons(bool shown);

    play::Services& services_;
    engine::Node& page_;
    Visit& visit_;
    Records records_;
    engine::Scope scope_;
    Leaderboard board_;
    engine::Handle<engine::Clip> scene_;
    engine::Scope sceneScope_;
    std::optional<Round> round_;
};

}  // namespace party
