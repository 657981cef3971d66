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

/// A file's bytes, or why there are none: `fault` is empty only when the file is missing.
struct Contents {
    std::optional<std::string> bytes;
    std::string fault;
};

/// Only a regular file of at most 64 MiB reads, and none is opened so as to wait: whatever else lies there, such as a
/// pipe or a device, has a fault.
Contents readContents(const std::string& path);
/// The bytes of a file that exists and reads.
std::optional<std::string> readFile(const std::string& path);
/// Makes the folders on the way, each synced into its parent, and leaves either the old file or the whole new one, even
/// if the app is killed or the power fails. Each write goes through a temporary file of its own beside the file, so
/// that writers never meet in one; the write lands on the target of a symbolic link, and the link stays. Where that
/// target is there but is no regular file, nothing is written.
bool writeFile(const std::string& path, std::string_view bytes);
/// Removes what writes of that file left behind when they were cut off: only names of the very form that its writes
/// give their temporary files. Only for a file that nothing else writes.
void removeLeftovers(const std::string& path);
/// Removes what cut-off writes left behind anywhere below a folder, without following links. Only for a folder
/// that nothing else writes into.
void removeLeftoversBelow(const std::string& folder);
/// Where a write to the path lands: through every symbolic link, to the name that holds the bytes.
std::string followLinks(const std::string& path);
bool exists(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
/// Moves a file to "<path><mark>", or where that name is taken to "<path><mark>-2", "-3" and so on: never over
/// another file. The new name, or empty when the file could not be moved.
std::string setAside(const std::string& path, std::string_view mark);
/// Removes a file, or a folder with all in it.
bool removeFile(const std::string& path);
/// The names in a folder, sorted.
std::vector<std::string> listFolder(const std::string& path);

/// A folder that belongs to one process at a time, for as long as this lives. The lock lies on open descriptors, so
/// the system lets go of it however the process ends: on the folder itself, on its file "lock" and on its folder
/// "stores", on each of them that may be opened. So any rights that let a process write its stores let it lock them,
/// and a "lock" that may not be opened, or that is no regular file, is no way around the lock. Of two processes that
/// start together, exactly one holds the folder.
class FolderLock {
public:
    /// Makes the folder. Where nothing can be locked (nothing there may be read or made), the folder counts as free:
    /// the game plays on as it would without a lock. Once the folder is held, what cut-off writes left below it is
    /// removed.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether another process holds the folder.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    /// Takes every lock, or none when another process holds one of them.
    bool lockAll() const;

    std::vector<int> files_;
    bool heldElsewhere_ = false;
};

}  // namespace device
