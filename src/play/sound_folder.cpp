/*
 * Splits the names in a sound folder and copies folder trees, building each copy beside its
 * destination and renaming it at the end.
 */
#include "play/sound_folder.h"

#include <algorithm>
#include <filesystem>

#include "device/files.h"

namespace play {
namespace {

namespace fs = std::filesystem;

// Stops at the first entry that fails, because all_of looks no further.
bool copyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::is_directory(from, error)) {
        return std::ranges::all_of(device::listFolder(from),
                                   [&](const std::string& name) { return copyTree(from / name, to / name); });
    }
    const auto bytes = device::readFile(from);
    return bytes && device::writeFile(to, *bytes);
}

}  // namespace

std::vector<SoundFile> listSounds(const std::string& folder) {
    std::vector<SoundFile> files;
    for (const std::string& filename : device::listFolder(folder)) {
        // The last dot counts: "a.b.mp3" gives the name "a.b" and the extension "mp3".
        const std::size_t dot = filename.rfind('.');
        const bool hasDot = dot != std::string::npos;
        files.push_back({.name = hasDot ? filename.substr(0, dot) : "",
                         .extension = hasDot ? filename.substr(dot + 1) : filename,
                         .filename = filename});
    }
    return files;
}

bool copyTo(const std::string& sourceDir, const std::string& destDir) {
    // Without its trailing slashes "x/sounds/" becomes "x/sounds", so the partial copy is a
    // sibling and not a child of the destination.
    const std::string whole = destDir.substr(0, destDir.find_last_not_of('/') + 1);
    const std::string partial = whole + ".partial";
    // Remains of an interrupted copy go first, or they would mix with the new one.
    if (device::removeFile(partial) && copyTree(sourceDir, partial) && device::renameFile(partial, whole)) return true;
    device::removeFile(partial);
    return false;
}

}  // namespace play
