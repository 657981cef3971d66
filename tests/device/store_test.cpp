/*
 * Checks what a Store keeps in memory against what lies on disk. Tests change a store opened
 * through Stores and then read the same path with a fresh Store, which knows nothing but the bytes
 * on disk. Writes are delayed, so a test waits, flushes, or sends the device to the background
 * before it looks. Several tests first put something awkward in place: a damaged file, a folder, a
 * link, or a file where the folder belongs.
 */
#include "device/store.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "device/files.h"
#include "device/headless/headless_device.h"
#include "support/scene.h"

namespace {

using namespace device;
using testing::ElementsAre;
namespace fs = std::filesystem;

struct Storing : testing::Test, support::Scene {
    std::string path = folder.path() + "/stores/levels.json";
    Stores stores{stage, folder.path() + "/stores"};
};

TEST_F(Storing, AChangeReachesTheDiskWithinASecondOrOnFlush) {
    Store& store = stores.open("levels");
    store.setInteger("level", 2);
    wait(1000);
    EXPECT_EQ(Store(scope, path).integer("level", 1, 25), 2);
    store.setIntegers("owned", {1, 4});
    store.flush();
    EXPECT_EQ(Store(scope, path).integers("owned", 1, 12), (std::vector{1, 4}));
    // Nothing but the store itself may remain, so no temporary from either write.
    EXPECT_THAT(listFolder(folder.path() + "/stores"), ElementsAre("levels.json"));
}

TEST_F(Storing, GoingToTheBackgroundOrExitingWritesAtOnce) {
    HeadlessDevice device(stage, Folders::below(folder.path(), folder.path() + "/data"));
    const std::string stored = folder.path() + "/data/stores/levels.json";
    Store& store = device.stores().open("levels");
    store.setInteger("level", 3);
    device.setActive(false);
    EXPECT_EQ(Store(scope, stored).integer("level", 1, 25), 3);
    // The device is active again and no time passes, so the next value must reach the disk through
    // exit().
    device.setActive(true);
    store.setInteger("level", 4);
    device.exit();
    EXPECT_EQ(Store(scope, stored).integer("level", 1, 25), 4);
}

TEST_F(Storing, WrongValuesCountAsMissingAndTheRestIsKept) {
    // For the range 1 to 25, 0 is too low, 1e40 too high, 1.5 not whole and "3" a string, while
    // 3.0 counts as 3. One bad element spoils a whole list.
    writeFile(path, R"({"low": 0, "high": 1e40, "half": 1.5, "word": "3", "list": [1, "x"], "good": 3.0})");
    Store& store = stores.open("levels");
    for (const char* key : {"low", "high", "half", "word", "list", "absent"})
        EXPECT_FALSE(store.integer(key, 1, 25)) << key;
    EXPECT_FALSE(store.integers("list", 1, 25));
    EXPECT_EQ(store.integer("good", 1, 25), 3);
}

TEST_F(Storing, AFileThatDoesNotParseIsSetAsideUnderANameOfItsOwn) {
    // These are empty, cut off, valid JSON but no object, and nested 100000 deep.
    const std::vector<std::string> damages{"", R"({"level": 3)", "[1]", std::string(100000, '[')};
    for (const std::string& bytes : damages) {
        writeFile(path, bytes);
        EXPECT_FALSE(Store(scope, path).has("level"));
        EXPECT_FALSE(exists(path));
    }
    EXPECT_EQ(readFile(path + ".damaged"), damages[0]);
    // The first is .damaged; as that name is taken, later ones get a number from 2 on, so index 3
    // is .damaged-4.
    for (std::size_t later = 1; later < damages.size(); ++later)
        EXPECT_EQ(readFile(path + ".damaged-" + std::to_string(later + 1)), damages[later]) << later;
}

TEST_F(Storing, AFileThatIsThereButCannotBeReadIsNeverWrittenOver) {
    // A folder in the file's place refuses to be read, even by the superuser.
    writeFile(path + "/progress", "recipe 3 unlocked");
    testing::internal::CaptureStderr();
    Store& store = stores.open("levels");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("The store " + path + " cannot be read (Is a directory)"));
    EXPECT_FALSE(store.has("recipe3loc3"));
    // Changes live on in memory, while neither the delayed write, flush() nor clear() may touch
    // the folder.
    store.setInteger("recipe2loc2", 2);
    wait(1000);
    stores.flush();
    EXPECT_EQ(store.integer("recipe2loc2", 1, 2), 2);
    store.clear();
    EXPECT_THAT(listFolder(path), ElementsAre("progress"));
    EXPECT_EQ(readFile(path + "/progress"), "recipe 3 unlocked");
}

TEST_F(Storing, AStoreThatIsALinkChangesItsTargetAndTheLinkStays) {
    const std::string target = folder.path() + "/dotfiles/levels.json";
    writeFile(target, R"({"thatlevel": 3})");
    // The link needs its folder to exist first, and its relative target counts from there, hence
    // the "..".
    fs::create_directory(folder.path() + "/stores");
    fs::create_symlink("../dotfiles/levels.json", path);
    Store& store = stores.open("levels");
    EXPECT_EQ(store.integer("thatlevel", 1, 25), 3);
    store.setInteger("thatlevel", 4);
    store.flush();
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(Store(scope, target).integer("thatlevel", 1, 25), 4);

    // This write goes through the link, so the damage is in the target, and it is the target that
    // gets set aside, next to where it was.
    writeFile(path, "{");
    EXPECT_FALSE(Store(scope, path).has("thatlevel"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(readFile(target + ".damaged"), "{");
}

TEST_F(Storing, OpeningAStoreClearsAwayWritesThatWereCutOff) {
    writeFile(path, R"({"thatlevel": 3})");
    writeFile(path + ".tmp-4242-7", R"({"thatle)");
    // Files of the player's own whose names only begin as a temporary's do.
    for (const char* kept : {".damaged", ".tmp", ".tmp-backup", ".tmp-1-", ".tmpl"}) writeFile(path + kept, "{");
    EXPECT_EQ(stores.open("levels").integer("thatlevel", 1, 25), 3);
    EXPECT_THAT(listFolder(folder.path() + "/stores"),
                ElementsAre("levels.json", "levels.json.damaged", "levels.json.tmp", "levels.json.tmp-1-",
                            "levels.json.tmp-backup", "levels.json.tmpl"));
}

TEST_F(Storing, ADiskThatRefusesLosesNothingInMemory) {
    writeFile(folder.path() + "/stores", "a file where the folder should be");
    Store& store = stores.open("levels");
    store.setText("loc", "FR");
    store.flush();
    EXPECT_EQ(store.text("loc"), "FR");
    removeFile(folder.path() + "/stores");
    // The failed flush must have left the change pending, or this second one would write nothing.
    stores.flush();
    EXPECT_EQ(Store(scope, path).text("loc"), "FR");
}

}  // namespace
