#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "render/studio.h"
#include "stand_in_server/server.h"

namespace stand_in {

struct Samples {
    /// Game n has the id n, the campaign 100 + n, and the store link "https://store.example/n".
    int games = 14;
    int bannerGames = 3;
    int bannerVersion = 2;
};

nlohmann::json authorisation(const Server& server, const Samples& samples);
/// Answers every route of both services with made-up games, whose pictures come from the game's own drawings.
void serveSamples(Server& server, render::Studio& studio, const Samples& samples);

}  // namespace stand_in
