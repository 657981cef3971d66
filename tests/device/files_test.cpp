#include "device/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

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
        for (int round = 0; writer == 0; ++round) {
            if (round == 150) _exit(0);
            writeFile(path, version);
        }
        writers.push_back(writer);
    }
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
    // Where no lock can be made the game plays on, as it did before there was one.
    writeFile(folder.path() + "/file", "");
    EXPECT_FALSE(FolderLock(folder.path() + "/file/sugarswirl").heldElsewhere());
}

}  // namespace
