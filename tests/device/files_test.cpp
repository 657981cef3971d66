/*
 * Checks writeFile() and FolderLock against real files in a temporary folder that each test makes
 * for itself. Rivals for a file or a lock are forked processes, a second FolderLock in the same
 * process or a plain flock(). A FolderLock takes its locks and clears leftovers on construction
 * and lets go on destruction, so braces and unnamed temporaries decide who holds the folder at a
 * given line.
 */
#include "device/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

using namespace device;

TEST(Files, WritersOfOneFileNeverMeetInATemporaryFile) {
    const support::TempFolder folder;
    const std::string path = folder.path() + "/levels.json";
    const std::string versions[] = {std::string(300000, 'a'), std::string(1000, 'b')};
    ASSERT_TRUE(writeFile(path, versions[1]));
    std::vector<pid_t> writers;
    for (const std::string& version : versions) {
        const pid_t writer = fork();
        // fork() returns 0 in the child, so only children go round this loop. _exit() keeps a
        // child from going on with the test and from removing the folder that it shares with its
        // parent.
        for (int round = 0; writer == 0; ++round) {
            if (round == 150) _exit(0);
            writeFile(path, version);
        }
        writers.push_back(writer);
    }
    // With WNOHANG, waitpid() returns 0 while no further child has ended, and the parent goes on
    // reading; a finished child lowers the count by one.
    for (int running = 2; running > 0; running -= waitpid(-1, nullptr, WNOHANG) > 0) {
        const auto bytes = readFile(path);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1]) << "a file of " << bytes.value_or("").size();
    }
    EXPECT_THAT(listFolder(folder.path()), testing::ElementsAre("levels.json"));
}

TEST(Files, AFolderBelongsToOneHolderAtATime) {
    const support::TempFolder folder;
    const std::string data = folder.path() + "/sugarswirl";
    {
        const FolderLock first(data);
        EXPECT_FALSE(first.heldElsewhere());
        EXPECT_TRUE(FolderLock(data).heldElsewhere());
    }
    EXPECT_FALSE(FolderLock(data).heldElsewhere());
    // A "lock" that can be neither opened nor made leaves the folder to be locked all the same.
    removeFile(data + "/lock");
    // The link points into a folder that does not exist, so opening the lock fails even when asked
    // to create it.
    std::filesystem::create_symlink("nowhere/lock", data + "/lock");
    {
        const FolderLock first(data);
        EXPECT_TRUE(FolderLock(data).heldElsewhere());
    }
    // Where no lock can be made the game plays on, as it did before there was one.
    writeFile(folder.path() + "/file", "");
    EXPECT_FALSE(FolderLock(folder.path() + "/file/sugarswirl").heldElsewhere());
}

TEST(Files, AGameThatFindsTheFolderHeldHoldsNoneOfIt) {
    const support::TempFolder folder;
    const std::string data = folder.path() + "/sugarswirl";
    writeFile(data + "/stores/levels.json", "{}");
    // Another holds only the last of the locks, so that this one takes the others before it meets it.
    const int stores = ::open((data + "/stores").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(stores, LOCK_EX | LOCK_NB), 0);
    const FolderLock refused(data);
    EXPECT_TRUE(refused.heldElsewhere());
    ::close(stores);
    // `refused` still lives here, so this passes only if it gave back the locks it had taken
    // before it was turned away.
    EXPECT_FALSE(FolderLock(data).heldElsewhere());
}

TEST(Files, AHeldFolderIsClearedOfWhatCutOffWritesLeftAnywhereBelowIt) {
    const support::TempFolder folder;
    const std::string data = folder.path() + "/sugarswirl";
    const std::string outside = folder.path() + "/outside/cache.str.tmp-9-9";
    const std::vector<std::string> leftovers{"documents/moreApps/support.tss.tmp-4242-7",
                                             "storage/installedList/installedGames.str.tmp-1-0",
                                             "stores/levels.json.tmp-77-12"};
    // A leftover has a name, then .tmp-, a number, a dash and a number. The first of these is a
    // plain file; the others break the pattern by a letter, no second number, nothing in front,
    // and no numbers at all.
    const std::vector<std::string> kept{"documents/moreApps/support.tss", "documents/notes.tmp-a-1",
                                        "storage/list.tmp-1-", "user/.tmp-1-2", "user/installedGames.str.tmp"};
    for (const auto& name : leftovers) writeFile(data + '/' + name, "cut o");
    for (const auto& name : kept) writeFile(data + '/' + name, "kept");
    writeFile(outside, "not below the folder");
    // The file outside does fit the pattern; it must survive because links are not followed.
    std::filesystem::create_symlink(folder.path() + "/outside", data + "/documents/linked");
    {
        const FolderLock first(data);
        for (const auto& name : leftovers) EXPECT_FALSE(exists(data + '/' + name)) << name;
        for (const auto& name : kept) EXPECT_TRUE(exists(data + '/' + name)) << name;
        EXPECT_TRUE(exists(outside));
        // What a holder writes is its own, and no other process clears it away.
        writeFile(data + '/' + leftovers[0], "being written");
        EXPECT_TRUE(FolderLock(data).heldElsewhere());
        EXPECT_TRUE(exists(data + '/' + leftovers[0]));
    }
}

}  // namespace
