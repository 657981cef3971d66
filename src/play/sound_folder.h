#pragma once

#include <string>
#include <vector>

namespace play {

struct SoundFile {
    /// The file name up to its last ".", and what follows. A name without "." is all extension.
    std::string name;
    std::string extension;
    std::string filename;
};

std::vector<SoundFile> listSounds(const std::string& folder);

/// Copies a folder tree to a place where nothing is yet. `destDir` appears only when the copy is whole, so
/// one that was interrupted or ran out of space is never taken for it.
bool copyTo(const std::string& sourceDir, const std::string& destDir);

}  // namespace play
