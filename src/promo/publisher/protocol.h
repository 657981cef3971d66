#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The publisher's answers as plain data. Each reader takes a whole answer or throws `BadAnswer`.

namespace promo {

/// A promoted game within a campaign. Ids are only ever integers, since they become parts of paths.
struct GameKey {
    int campaign = 0;
    int game = 0;

    /// "12_34"
    std::string text() const;
    static std::optional<GameKey> parse(std::string_view text);
    friend auto operator<=>(const GameKey&, const GameKey&) = default;
};

/// "12_34,12_35"
std::string keyList(const std::vector<GameKey>& keys);

struct BannerGame {
    GameKey key;
    std::string gameIdAsGiven;
    std::string icon;
    std::string marketUrl;
    std::string name;
};

/// A game of the more-games panel.
struct GameInfo {
    GameKey key;
    std::string title;
    std::string iconUrl;
    std::string iconLastUpdate;
    std::string marketUrl;
    int featured = 0;
    int priority = 0;
};

template <class Game>
struct GameList {
    /// How many of the games count; never more than there are.
    std::size_t total = 0;
    std::vector<Game> games;

    std::vector<GameKey> firstKeys(std::size_t count) const {
        std::vector<GameKey> keys;
        for (std::size_t i = 0; i < count; ++i) keys.push_back(games.at(i).key);
        return keys;
    }
};

using Campaign = GameList<BannerGame>;
using MoreApps = GameList<GameInfo>;

/// A member that the answer lacks spoils only what is made from it, and so does a `moreapps` that cannot be read.
struct Authorisation {
    bool success = false;
    int masterId = 0;
    Campaign banners;
    std::optional<MoreApps> moreApps;
    /// These two are 0 when the answer leaves them as they are.
    int bannerVersion = 0;
    int bannerAlign = 0;
    std::string imageH;
    std::string imageV;
};

Authorisation readAuthorisation(std::string_view json);
Campaign readCampaign(std::string_view json);
MoreApps readMoreApps(std::string_view json);

/// The cache's record of one game.
GameInfo readRecord(std::string_view json);
std::string writeRecord(const GameInfo& game, int iconLoadTry, int iconLoadTimer);

/// Compares digit by digit from the left, over the length of `offered`.
bool isNewerIcon(std::string_view offered, std::string_view stored);

}  // namespace promo
