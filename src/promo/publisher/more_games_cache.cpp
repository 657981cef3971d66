/*
 * Stores the more-games list as a file of keys, and each game's record and icon apart from it. The
 * list and the games are written by separate calls, so the list may name a game that has no record
 * yet; readGames leaves such a game out.
 */
#include "promo/publisher/more_games_cache.h"

#include "engine/log.h"
#include "promo/json_reader.h"
#include "promo/text_file.h"

namespace promo {
namespace {

std::string cacheFolder(const device::Folders& folders) {
    constexpr const char* name = "/kivlantormoreApps";
    // The storage folder takes over when the documents subfolder cannot be written.
    return (canWriteIn(folders.documents + name) ? folders.documents : folders.storage) + name;
}

}  // namespace

MoreGamesCache::MoreGamesCache(const device::Folders& folders, const std::string& gameKey)
    : folder_(cacheFolder(folders)), listPath_(folder_ + "/list_" + gameKey + ".jsn") {}

std::vector<GameInfo> MoreGamesCache::readGames() const {
    std::vector<GameInfo> games;
    for (const std::string& item : splitAtCommas(readTextFile(listPath_).value_or(""))) {
        const auto key = GameKey::parse(item);
        const auto record = key ? readTextFile(recordPath(*key)) : std::nullopt;
        if (!record) continue;
        try {
            // A record that names another key is dropped, and one that throws BadAnswer costs only
            // its own game.
            if (GameInfo game = readRecord(*record); game.key == *key) games.push_back(std::move(game));
        } catch (const BadAnswer& fault) {
            engine::debugLine("[KivLantor] " + recordPath(*key) + ": " + fault.what());
        }
    }
    return games;
}

void MoreGamesCache::writeList(const std::vector<GameKey>& keys) const {
    writeTextFile(listPath_, keyList(keys));
}

void MoreGamesCache::writeGame(GameKey key, std::string_view record, std::string_view iconPng) const {
    // The icon first: a record must never vouch for an older icon than it names.
    device::writeFile(iconPath(key), iconPng);
    writeTextFile(recordPath(key), record);
}

std::string MoreGamesCache::folderOf(GameKey key) const {
    // Campaign 12 and game 7 give the subfolder /12/7.
    return folder_ + '/' + std::to_string(key.campaign) + '/' + std::to_string(key.game);
}

}  // namespace promo
