/*
 * Makes a folder with a unique name under the system's temporary directory, and removes it when
 * its owner is destroyed.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "device/files.h"

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "sugarswirl-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    device::removeFile(path_);
}

}  // namespace support
