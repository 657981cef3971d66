#include "promo/publisher/protocol.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "promo/json_reader.h"
#include "promo/text_file.h"

namespace promo {
namespace {

constexpr std::size_t mostBannerGames = 50;
constexpr std::size_t mostListedGames = 1000;
constexpr std::size_t longestTitle = 300;

GameKey keyOf(const JsonReader& entry, const char* gameId) {
    if (!entry.has("campaign_id") || !entry.has(gameId)) throw BadAnswer("a game without its ids");
    return {.campaign = entry.integer("campaign_id"), .game = entry.integer(gameId)};
}

BannerGame bannerGameOf(const JsonReader& entry) {
    return {.key = keyOf(entry, "game_id"),
            .gameIdAsGiven = entry.digits("game_id"),
            .icon = entry.text("icon"),
            .marketUrl = entry.text("market_url"),
            .name = entry.line("name", longestTitle)};
}

GameInfo gameInfoOf(const JsonReader& entry) {
    return {.key = keyOf(entry, "id_game"),
            .title = entry.line("title", longestTitle),
            .iconUrl = entry.text("icon_url"),
            .iconLastUpdate = entry.digits("icon_last_update"),
            .marketUrl = entry.text("market_url"),
            .featured = entry.integer("featured"),
            .priority = entry.integer("priority")};
}

template <class Game>
GameList<Game> listOf(const JsonReader& answer, std::size_t most, Game (*gameOf)(const JsonReader&)) {
    GameList<Game> list;
    for (const JsonReader& entry : answer.objects("games", most)) list.games.push_back(gameOf(entry));
    list.total = static_cast<std::size_t>(std::clamp(answer.integer("total"), 0, static_cast<int>(list.games.size())));
    return list;
}

/// A list that is missing or cannot be read spoils only the more-games panel, not the rest of its answer.
std::optional<MoreApps> moreAppsOf(const JsonReader& answer) {
    if (!answer.has("moreapps")) return std::nullopt;
    try {
        return listOf(answer.object("moreapps"), mostListedGames, gameInfoOf);
    } catch (const BadAnswer&) {
        return std::nullopt;
    }
}

JsonReader answerWithGames(std::string_view json) {
    JsonReader answer(json);
    if (!answer.has("games")) throw BadAnswer("no games");
    return answer;
}

int digitAt(std::string_view text, std::size_t index) {
    return index < text.size() && text[index] >= '0' && text[index] <= '9' ? text[index] - '0' : 0;
}

}  // namespace

std::string GameKey::text() const {
    return std::to_string(campaign) + '_' + std::to_string(game);
}

std::optional<GameKey> GameKey::parse(std::string_view text) {
    GameKey key;
    const char* end = text.data() + text.size();
    const char* separator = std::from_chars(text.data(), end, key.campaign).ptr;
    if (separator != end) std::from_chars(separator + 1, end, key.game);
    return key.text() == text ? std::optional(key) : std::nullopt;
}

std::string keyList(const std::vector<GameKey>& keys) {
    std::vector<std::string> texts;
    for (const GameKey& key : keys) texts.push_back(key.text());
    return joinWithCommas(texts);
}

Authorisation readAuthorisation(std::string_view json) {
    const JsonReader answer(json);
    if (!answer.flag("success")) return {.masterId = answer.integer("master_id")};
    return {
        .success = true,
        .masterId = answer.integer("master_id"),
        .banners = answer.has("banners") ? listOf(answer.object("banners"), mostBannerGames, bannerGameOf) : Campaign{},
        .moreApps = moreAppsOf(answer),
        .bannerVersion = answer.integer("banner_version"),
        .bannerAlign = answer.integer("banner_align"),
        .imageH = answer.text("image_h"),
        .imageV = answer.text("image_v")};
}

Campaign readCampaign(std::string_view json) {
    return listOf(answerWithGames(json), mostBannerGames, bannerGameOf);
}

MoreApps readMoreApps(std::string_view json) {
    return listOf(answerWithGames(json), mostListedGames, gameInfoOf);
}

GameInfo readRecord(std::string_view json) {
    return gameInfoOf(JsonReader(json));
}

std::string writeRecord(const GameInfo& game, int iconLoadTry, int iconLoadTimer) {
    return nlohmann::json{{"icon_bmp", nullptr},
                          {"icon_loaded", true},
                          {"icon_load_try", iconLoadTry},
                          {"icon_load_timer", iconLoadTimer},
                          {"campaign_id", game.key.campaign},
                          {"id_game", game.key.game},
                          {"title", game.title},
                          {"icon_url", game.iconUrl},
                          {"icon_last_update", game.iconLastUpdate},
                          {"market_url", game.marketUrl},
                          {"featured", game.featured},
                          {"priority", game.priority}}
        .dump();
}

bool isNewerIcon(std::string_view offered, std::string_view stored) {
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (const int lead = digitAt(offered, i) - digitAt(stored, i)) return lead > 0;
    }
    return false;
}

}  // namespace promo
