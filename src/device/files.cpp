#include "device/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr int deepestLinks = 40;
constexpr int temporaryAttempts = 100;
/// What follows a file's name in the names of its temporary files.
constexpr std::string_view temporaryMark = ".tmp";
/// How many names a file that is set aside may try.
constexpr int asideNames = 1000;
/// Far more than any file that the game writes holds; a larger file, or one without end, is not read.
constexpr std::size_t largestRead = std::size_t{64} << 20;
constexpr const char* largestReadText = "larger than 64 MiB";
/// How often a game that met another one halfway through taking the folder's locks tries them all again.
constexpr int lockRounds = 50;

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
    /// Hands the descriptor over, to be closed by its taker.
    int release() { return std::exchange(descriptor_, -1); }
    /// Closes at once; false when the file system refused the last of the bytes.
    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

std::string faultOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

/// A file that is not there has no fault: it reads as nothing.
std::string faultUnlessAbsent(int error) {
    return error == ENOENT || error == ENOTDIR ? "" : faultOf(error);
}

/// Why a file that is not a regular one is not read.
std::string notRegular(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? faultOf(EISDIR) : "not a regular file";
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

bool isCount(std::string_view digits) {
    return !digits.empty() && std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// Whether a name follows a file's name, and the mark, as `createTemporary` makes it: the process and a count.
bool isTemporaryEnd(std::string_view end) {
    const std::string mark = std::string(temporaryMark) + '-';
    if (!end.starts_with(mark)) return false;
    const std::string_view numbers = end.substr(mark.size());
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && isCount(numbers.substr(0, dash)) && isCount(numbers.substr(dash + 1));
}

/// A temporary file's name, of whichever file.
bool isTemporary(std::string_view name) {
    const std::size_t mark = name.rfind(std::string(temporaryMark) + '-');
    return mark != std::string_view::npos && mark != 0 && isTemporaryEnd(name.substr(mark));
}

/// A name that one of the file's own writes gives its temporary file.
bool isTemporaryOf(std::string_view name, std::string_view file) {
    return name.starts_with(file) && isTemporaryEnd(name.substr(file.size()));
}

/// A folder opened to be synced or locked, which takes only the right to read it.
Descriptor openFolder(const fs::path& folder) {
    return Descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// A renamed file's new name reaches the disk only with its folder.
void syncFolder(const fs::path& folder) {
    if (const Descriptor file = openFolder(folder)) ::fsync(file.get());
}

/// Makes a folder and those on the way. A new folder's name reaches the disk only with its parent, and a power
/// failure would take the folder with all that was written into it.
void makeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return;
    if (folder.parent_path() != folder) makeFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), 0777) == 0) syncFolder(folder.parent_path());
}

enum class Move { Done, Taken, Failed };

/// Renames a file unless the new name is taken. Where the file system cannot be asked to rename so, a hard link
/// never replaces a file either; where it has no hard links, the folder's lock keeps other games from the name.
Move moveToFreeName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Move::Done;
    if (errno == EEXIST) return Move::Taken;
    if (errno != EINVAL && errno != ENOSYS) return Move::Failed;
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? Move::Done : Move::Failed;
    if (errno == EEXIST) return Move::Taken;
    if (exists(to)) return Move::Taken;
    return renameFile(from, to) ? Move::Done : Move::Failed;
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
    // Only a regular file is opened, and never so as to wait: a pipe or a device in its place holds nothing up.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {{}, faultUnlessAbsent(errno)};
    if (!S_ISREG(status.st_mode)) return {{}, notRegular(status)};
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return {{}, faultUnlessAbsent(errno)};
    // The name may have been given to something else in the meantime.
    if (::fstat(file.get(), &status) != 0) return {{}, faultOf(errno)};
    if (!S_ISREG(status.st_mode)) return {{}, notRegular(status)};
    if (static_cast<std::size_t>(status.st_size) > largestRead) return {{}, largestReadText};
    std::string bytes;
    char block[16384];
    while (true) {
        const ssize_t count = ::read(file.get(), block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {{}, faultOf(errno)};
        if (count == 0) return {std::move(bytes), ""};
        bytes.append(block, static_cast<std::size_t>(count));
        if (bytes.size() > largestRead) return {{}, largestReadText};
    }
}

std::optional<std::string> readFile(const std::string& path) {
    return readContents(path).bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::string target = followLinks(path);
    // Whatever lies there that is not a regular file stays as it is.
    struct stat status {};
    if (::lstat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return false;
    const fs::path folder = fs::path(target).parent_path();
    makeFolders(folder);
    auto [file, temporary] = createTemporary(target);
    if (!file) return false;
    if (writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close() && renameFile(temporary, target)) {
        syncFolder(folder);
        return true;
    }
    std::error_code error;
    fs::remove(temporary, error);
    return false;
}

void removeLeftovers(const std::string& path) {
    const fs::path target = followLinks(path);
    const std::string file = target.filename().string();
    std::error_code error;
    for (const std::string& name : listFolder(target.parent_path().string())) {
        const fs::path leftover = target.parent_path() / name;
        if (isTemporaryOf(name, file) && !fs::is_directory(leftover, error)) {
            fs::remove(leftover, error);
        }
    }
}

void removeLeftoversBelow(const std::string& folder) {
    constexpr auto options = fs::directory_options::skip_permission_denied;
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator entry(folder, options, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporary(entry->path().filename().string()) && !entry->is_directory(error)) leftovers.push_back(*entry);
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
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

std::string setAside(const std::string& path, std::string_view mark) {
    for (int number = 1; number <= asideNames; ++number) {
        std::string name = path + std::string(mark) + (number == 1 ? "" : '-' + std::to_string(number));
        const Move move = moveToFreeName(path, name);
        if (move == Move::Done) return name;
        if (move == Move::Failed) return "";
    }
    return "";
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
    makeFolders(folder);
    // None is handed on to what the game starts, such as a browser, which would hold the folder after the game ends.
    // The lock file is opened without waiting, and only where it is a regular file.
    const std::string lockFile = folder + "/lock";
    constexpr int lockFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int opened = ::open(lockFile.c_str(), O_RDWR | O_CREAT | lockFlags, 0666);
    Descriptor file(opened >= 0 ? opened : ::open(lockFile.c_str(), O_RDONLY | lockFlags));
    struct stat status {};
    if (file && (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))) file.close();
    for (const int each : {openFolder(folder).release(), file.release(), openFolder(folder + "/stores").release()}) {
        if (each >= 0) files_.push_back(each);
    }
    heldElsewhere_ = !lockAll();
    if (!heldElsewhere_) removeLeftoversBelow(folder);
}

bool FolderLock::lockAll() const {
    // Two games that start together may each take some of the locks before they meet. One that meets another before
    // it holds any may end: the other never meets it again. One that meets it later lets go of all and tries again a
    // moment later, at a time of its own, so that they never keep meeting so.
    std::minstd_rand pause(static_cast<unsigned>(::getpid()));
    for (int round = 0; round < lockRounds; ++round) {
        std::size_t held = 0;
        while (held < files_.size() && (::flock(files_[held], LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)) ++held;
        if (held == files_.size()) return true;
        for (std::size_t taken = 0; taken < held; ++taken) ::flock(files_[taken], LOCK_UN);
        if (held == 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + pause() % 20));
    }
    return false;
}

FolderLock::~FolderLock() {
    for (const int file : files_) ::close(file);
}

}  // namespace device
