/*
 * Merges the key lists found in the files and the store, and returns the result. If ownKey was in
 * none of them, it is added at the end and the merged list is written back to every source.
 */
#include "promo/publisher/installed_games.h"

#include <algorithm>

#include "engine/log.h"
#include "promo/text_file.h"

namespace promo {
namespace {

constexpr const char* registryName = "kivlantorinstalledList";
constexpr const char* storeKey = "list";
constexpr std::size_t shortestKey = 3;

std::vector<std::string> registryFiles(const device::Folders& folders) {
    const std::string folder = std::string("/") + registryName;
    const std::string file = folder + "/installedGames.str";
    // Without write access to the documents subfolder, only the storage file is read and written.
    if (!canWriteIn(folders.documents + folder)) return {folders.storage + file};
    return {folders.storage + file, folders.documents + file, folders.user + file};
}

bool holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

void takeKeys(std::vector<std::string>& keys, const std::optional<std::string>& source) {
    std::vector<std::string> items = splitAtCommas(source.value_or(""));
    // Each source is taken from its end, and the first sighting of a key fixes its place:
    // "abc,def" and then "def,ghi" give def, abc, ghi.
    std::ranges::reverse(items);
    for (const std::string& item : items) {
        if (item.size() >= shortestKey && !holds(keys, item)) keys.push_back(item);
    }
}

}  // namespace

std::string registerInstalledGame(device::Device& device, const std::string& ownKey) {
    const std::vector<std::string> files = registryFiles(device.folders());
    device::Store& store = device.stores().open(registryName);
    std::vector<std::string> keys;
    for (const std::string& file : files) takeKeys(keys, readTextFile(file));
    takeKeys(keys, store.text(storeKey));
    // A known key returns before any write, so sources that lack it stay as they are.
    if (holds(keys, ownKey)) return joinWithCommas(keys);

    keys.push_back(ownKey);
    std::string list = joinWithCommas(keys);
    for (const std::string& file : files) {
        // A failed write is only logged, and the other files and the store still get the list.
        if (!writeTextFile(file, list)) engine::debugLine("[KivLantor] cannot write " + file);
    }
    store.setText(storeKey, list);
    store.flush();
    return list;
}

}  // namespace promo
