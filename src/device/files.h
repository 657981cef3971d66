#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

/// Where the app's files lie. All but `install` lie below the data folder.
struct Folders {
    static Folders below(const std::string& install, const std::string& data);

    std::string assets() const { return install + "/assets"; }

    /// The folder that holds "assets".
    std::string install;
    std::string stores;
    std::string storage;
    std::string documents;
    std::string user;
};

/// The folder that holds "assets", found from the running program; nothing when there is none.
std::optional<std::string> findInstallFolder();

// None of these throws: a full, read-only or missing disk never stops the game.

std::optional<std::string> readFile(const std::string& path);
/// Makes the folders on the way, and leaves either the old file or the whole new one, even if the app is killed.
bool writeFile(const std::string& path, std::string_view bytes);
bool exists(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all in it.
bool removeFile(const std::string& path);
/// The names in a folder, sorted.
std::vector<std::string> listFolder(const std::string& path);

}  // namespace device
