#pragma once

#include "party/leaderboard.h"
#include "party/party_mode.h"
#include "shell/page.h"

namespace shell {

/// Offers level play, free play and the leaderboard.
class PartyMenuPage final : public Page {
public:
    explicit PartyMenuPage(Recipe& root);

private:
    void playLevel(int level);

    party::Visit& visit_;
    party::Records records_;
    party::Leaderboard board_;
};

/// Hosts party mode.
class PartyGamePage final : public Page {
public:
    explicit PartyGamePage(Recipe& root);

    std::string piece() const override { return party::PartyMode::pieceName; }

private:
    party::PartyMode mode_;
};

}  // namespace shell
