#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"

namespace benchmark {

/// A run of the game, from its start, played by one of the tests' scripted players.
struct Tour {
    std::string name;
    std::function<void(const support::Setup&)> play;
};

/// Together they pass through every page, step and mode.
std::vector<Tour> tours();

}  // namespace benchmark
