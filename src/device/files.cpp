#include "device/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/owned.h"

namespace device {
namespace {

namespace fs = std::filesystem;

void closeFile(std::FILE* file) {
    std::fclose(file);
}

using File = engine::Owned<std::FILE, closeFile>;

constexpr int deepestLinks = 40;
constexpr int temporaryAttempts = 100;
/// What follows a file's name in the names of its temporary files.
constexpr std::string_view temporaryMark = ".tmp";

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    /// Closes at once; false when the file system refused the last of the bytes.
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

std::string faultOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A new file beside the target whose name no other writer has: the process and a count make the name, and
/// O_EXCL passes over one that a writer cut off long ago left behind.
std::pair<Descriptor, std::string> createTemporary(const std::string& target) {
    static std::atomic<unsigned> count = 0;
    const std::string stem = target + std::string(temporaryMark) + '-' + std::to_string(::getpid()) + '-';
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        std::string name = stem + std::to_string(count++);
        Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file || errno != EEXIST) return {std::move(file), std::move(name)};
    }
    return {Descriptor(-1), ""};
}

/// A renamed file's new name reaches the disk only with its folder.
void syncFolder(const fs::path& folder) {
    const Descriptor file(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file) ::fsync(file.get());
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

Contents readContents(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return {{}, errno == ENOENT || errno == ENOTDIR ? "" : faultOf(errno)};
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return {{}, faultOf(errno)};
    return {std::move(bytes), ""};
}

std::optional<std::string> readFile(const std::string& path) {
    return readContents(path).bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::string target = followLinks(path);
    const fs::path folder = fs::path(target).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    auto [file, temporary] = createTemporary(target);
    if (!file) return false;
    if (writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close() && renameFile(temporary, target)) {
        syncFolder(folder);
        return true;
    }
    fs::remove(temporary, error);
    return false;
}

void removeLeftovers(const std::string& path) {
    const fs::path target = followLinks(path);
    const std::string mark = target.filename().string() + std::string(temporaryMark);
    std::error_code error;
    for (const std::string& name : listFolder(target.parent_path().string())) {
        if (name.starts_with(mark)) fs::remove(target.parent_path() / name, error);
    }
}

std::string followLinks(const std::string& path) {
    fs::path name = path;
    std::error_code error;
    for (int hop = 0; hop < deepestLinks && fs::is_symlink(fs::symlink_status(name, error)); ++hop) {
        const fs::path target = fs::read_symlink(name, error);
        if (error) break;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return name.string();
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

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string path = folder + "/lock";
    // Not handed on to what the game starts, such as a browser, which would hold the folder after the game ends.
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file_ < 0) file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    heldElsewhere_ = file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace device
