#pragma once

#include <string_view>

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/services.h"
#include "serving/rules/career.h"
#include "serving/rules/till.h"

namespace serving {

/// What all parts of one level share.
struct Shop {
    play::Services& services;
    Career& career;
    engine::Clip& view;
    engine::Node& muteButton;
    const Level level = career.beginLevel();
    Till till{career.coins};

    bool targetReached() const { return till.score() >= level.target; }

    void playSound(std::string_view name) const { services.sound.playSound(name); }
    void showNumber(std::string_view field, int number) const;
    /// Brings the score board's two sums up to date.
    void showCoins() const;
    /// Counts a Play or a Try again, and goes on after the interstitial if one is due.
    void passAdOccasion(engine::Scope& scope, engine::Action goOn) const;
};

}  // namespace serving
