#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "stand_in_server/samples.h"
#include "support/assets.h"
#include "support/player.h"

namespace promo {

/// How long a game may take to hear all that it asked for: far longer than any answer takes, even on a slow machine.
constexpr int idleWithinMs = stand_in::Server::longestHangMs;

/// A game that talks real HTTP to the stand-in server.
class Online : public testing::Test {
protected:
    Online() { serve({}); }

    void serve(const stand_in::Samples& samples) { stand_in::serveSamples(server, support::studio(), samples); }
    support::Setup setup() const { return {.settings = {.publisherUrl = server.url(), .siteUrl = server.url()}}; }
    /// Starts the game, or starts it again, and takes the first answers.
    void start() {
        player ? player->restart() : void(player.emplace(setup()));
        sync();
    }
    void sync() { ASSERT_TRUE(player->device().http().waitUntilIdle(idleWithinMs)); }
    /// Lets frames pass on a fast network.
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            player->waitFrames(1);
            sync();
        }
    }

    /// The queries, or the forms, that a route has been sent since it was last asked for.
    std::vector<std::string> take(const std::string& route) {
        sync();
        for (const auto& [seen, target, body] : server.takeRequests())
            requests_[seen].push_back(body.empty() ? target.substr(target.find('&') + 1) : "POST " + body);
        return std::exchange(requests_[route], {});
    }
    std::vector<std::string> links() { return player->take(device::Output::Kind::Link); }
    std::string music() { return player->device().audio().music(); }
    std::string deviceId() { return player->device().stores().open("KivLantor_data").text("UDID").value_or(""); }

    stand_in::Server server;
    std::optional<support::Player> player;

private:
    std::map<std::string, std::vector<std::string>> requests_;
};

}  // namespace promo
