#include "device/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/owned.h"

namespace device {
namespace {

namespace fs = std::filesystem;

void closeFile(std::FILE* file) {
    std::fclose(file);
}

using File = engine::Owned<std::FILE, closeFile>;

bool writeThrough(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

Folders Folders::below(const std::string& install, const std::string& data) {
    return {install, data + "/stores", data + "/storage", data + "/documents", data + "/user"};
}

std::optional<std::string> findInstallFolder() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& candidate : {folder, folder.parent_path() / "share" / "sugarswirl"}) {
        if (fs::is_directory(candidate / "assets" / "clips", error)) return candidate.string();
    }
    return {};
}

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return {};
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return {};
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string temporary = path + ".tmp";
    if (writeThrough(temporary, bytes) && renameFile(temporary, path)) return true;
    fs::remove(temporary, error);
    return false;
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace device
