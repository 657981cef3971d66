#pragma once

#include <string>
#include <vector>

#include "device/files.h"
#include "promo/publisher/protocol.h"

namespace promo {

/// The more-games list on the device. What cannot be read counts as absent; what cannot be written is skipped.
class MoreGamesCache {
public:
    MoreGamesCache(const device::Folders& folders, const std::string& gameKey);

    /// The listed games that have a record, in the list's order.
    std::vector<GameInfo> readGames() const;
    void writeList(const std::vector<GameKey>& keys) const;
    void writeGame(GameKey key, std::string_view record, std::string_view iconPng) const;
    std::string iconPath(GameKey key) const { return folderOf(key) + "/ico.ibm"; }

private:
    std::string folderOf(GameKey key) const;
    std::string recordPath(GameKey key) const { return folderOf(key) + "/info.jsn"; }

    std::string folder_;
    std::string listPath_;
};

}  // namespace promo
