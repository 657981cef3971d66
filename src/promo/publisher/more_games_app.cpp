/*
 * Keeps the games, their icons and the downloads still due. Games enter through add, from the
 * cache at construction or from a server list later, and each then waits in iconsOnDisk_ or in
 * downloads_. The frame callback starts due downloads and decodes a few stored icons. keepIcon
 * ends a download and stores the icon with its record.
 */
#include "promo/publisher/more_games_app.h"

#include <algorithm>

#include "engine/stage.h"

namespace promo {
namespace {

constexpr int staggerFrames = 15;
constexpr int iconRetryFrames = 30;
/// Few enough that a long list holds up no frame.
constexpr int iconsReadEachFrame = 2;
/// In pixels. Every icon stays in memory, however large the server made it.
constexpr int moreGamesIconSide = 192;

}  // namespace

MoreGamesApp::MoreGamesApp(engine::Stage& stage, const device::Folders& folders, PublisherServer& server,
                           const std::string& gameKey)
    : server_(server), cache_(folders, gameKey), scope_(stage) {
    for (const GameInfo& info : cache_.readGames()) {
        if (!games_.contains(info.key)) add(info);
    }
    scope_.eachFrame([this] {
        countDownDownloads();
        readSomeIcons();
    });
}

void MoreGamesApp::newGamesListFromServer(const MoreApps& list) {
    std::vector<GameKey> listed;
    bool differs = false;
    for (std::size_t i = 0; i < list.total; ++i) {
        const GameInfo& info = list.games[i];
        if (std::ranges::find(listed, info.key) != listed.end()) continue;
        listed.push_back(info.key);
        const auto known = games_.find(info.key);
        if (known == games_.end()) {
            add(info);
            differs = true;
        } else if (const GameInfo& stored = known->second.info;
                   isNewerIcon(info.iconLastUpdate, stored.iconLastUpdate) || info.featured != stored.featured) {
            // This drops the old icon until the new one arrives. The record on the device stays as
            // it is until keepIcon, so if the run ends first, the next run still sees the old
            // record and can notice the change again.
            known->second = {.info = info};
            queueDownload(info.key);
            differs = true;
        }
    }
    // Every listed key is in games_ by now, so a smaller count means that the server left some
    // out. They stay in this run's panel but not in the list that the next run reads.
    const bool someDropped = listed.size() < games_.size();
    if (differs || someDropped) cache_.writeList(listed);
    changed.emit();
}

const MoreGamesApp::Game* MoreGamesApp::getGameInfo(int index) const {
    return index >= 0 && index < count() ? &games_.at(order_[static_cast<std::size_t>(index)]) : nullptr;
}

void MoreGamesApp::add(const GameInfo& info) {
    games_[info.key] = {.info = info};
    order_.push_back(info.key);
    if (!device::exists(cache_.iconPath(info.key))) return queueDownload(info.key);
    iconsOnDisk_.push_back(info.key);
}

void MoreGamesApp::readSomeIcons() {
    for (int read = 0; read < iconsReadEachFrame && !iconsOnDisk_.empty(); ++read) {
        const GameKey key = iconsOnDisk_.front();
        iconsOnDisk_.pop_front();
        auto& icon = games_.at(key).icon;
        icon = scope_.stage().graphics().decodePicture(device::readFile(cache_.iconPath(key)).value_or(""),
                                                       moreGamesIconSide);
        icon ? changed.emit() : queueDownload(key);
    }
}

void MoreGamesApp::queueDownload(GameKey key) {
    // The file on the device is no longer wanted, so an icon still waiting to be read leaves the
    // queue.
    std::erase(iconsOnDisk_, key);
    Download& download = downloads_[key];
    download.request.cancel();
    // The new entry is already counted: the first key waits (1 + 1) * 15 = 30 frames, a second one
    // 45.
    download = {.framesLeft = (1 + static_cast<int>(downloads_.size())) * staggerFrames};
}

void MoreGamesApp::countDownDownloads() {
    for (auto& [key, download] : downloads_) {
        if (--download.framesLeft > 0) continue;
        // The wait grows with the attempts, 30 frames, then 60, then 90. A request still open when
        // it ends is cancelled for a new one.
        download.framesLeft = ++download.attempts * iconRetryFrames;
        download.request.cancel();
        download.request = server_.fetchPicture(scope_, games_.at(key).info.iconUrl, moreGamesIconSide,
                                                [this, key = key](const auto& icon) { keepIcon(key, icon); });
    }
}

void MoreGamesApp::keepIcon(GameKey key, const PublisherServer::Picture& icon) {
    // Taking the entry out of downloads_ is what stops the retries.
    const Download download = downloads_.extract(key).mapped();
    Game& game = games_.at(key);
    game.icon = icon;
    cache_.writeGame(key, writeRecord(game.info, download.attempts, download.framesLeft),
                     scope_.stage().graphics().encodePng(*icon));
    changed.emit();
}

}  // namespace promo
