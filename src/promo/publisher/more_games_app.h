#pragma once

#include <deque>
#include <map>

#include "promo/publisher/more_games_cache.h"
#include "promo/publisher/publisher_server.h"

namespace promo {

/// The games of the more-games panel. It merges the server's lists into a cache on the device, and fetches missing
/// icons in the background. During a run the list only grows.
class MoreGamesApp {
public:
    struct Game {
        GameInfo info;
        /// Null until it has been read or downloaded.
        PublisherServer::Picture icon;
    };

    MoreGamesApp(engine::Stage& stage, const device::Folders& folders, PublisherServer& server,
                 const std::string& gameKey);

    void newGamesListFromServer(const MoreApps& list);

    int count() const { return static_cast<int>(order_.size()); }
    /// Null beyond the last game.
    const Game* getGameInfo(int index) const;

    engine::Signal<> changed;

private:
    struct Download {
        int framesLeft = 0;
        int attempts = 0;
        engine::Task request;
    };

    void add(const GameInfo& info);
    void readSomeIcons();
    void queueDownload(GameKey key);
    void countDownDownloads();
    void keepIcon(GameKey key, const PublisherServer::Picture& icon);

    PublisherServer& server_;
    MoreGamesCache cache_;
    std::map<GameKey, Game> games_;
    std::vector<GameKey> order_;
    std::deque<GameKey> iconsOnDisk_;
    std::map<GameKey, Download> downloads_;
    engine::Scope scope_;
};

}  // namespace promo
