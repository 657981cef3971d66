#include "device/store.h"

#include <gmock/gmock.h>

#include "device/files.h"
#include "device/headless/headless_device.h"
#include "support/scene.h"

namespace {

using namespace device;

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
    EXPECT_THAT(listFolder(folder.path() + "/stores"), testing::ElementsAre("levels.json"));
}

TEST_F(Storing, GoingToTheBackgroundOrExitingWritesAtOnce) {
    HeadlessDevice device(stage, Folders::below(folder.path(), folder.path() + "/data"));
    const std::string stored = folder.path() + "/data/stores/levels.json";
    Store& store = device.stores().open("levels");
    store.setInteger("level", 3);
    device.setActive(false);
    EXPECT_EQ(Store(scope, stored).integer("level", 1, 25), 3);
    device.setActive(true);
    store.setInteger("level", 4);
    device.exit();
    EXPECT_EQ(Store(scope, stored).integer("level", 1, 25), 4);
}

TEST_F(Storing, WrongValuesCountAsMissingAndTheRestIsKept) {
    writeFile(path, R"({"low": 0, "high": 1e40, "half": 1.5, "word": "3", "list": [1, "x"], "good": 3.0})");
    Store& store = stores.open("levels");
    for (const char* key : {"low", "high", "half", "word", "list", "absent"})
        EXPECT_FALSE(store.integer(key, 1, 25)) << key;
    EXPECT_FALSE(store.integers("list", 1, 25));
    EXPECT_EQ(store.integer("good", 1, 25), 3);
}

TEST_F(Storing, AFileThatDoesNotParseIsSetAside) {
    for (const std::string& bytes :
         {std::string(), std::string(R"({"level": 3)"), std::string("[1]"), std::string(100000, '[')}) {
        writeFile(path, bytes);
        EXPECT_FALSE(Store(scope, path).has("level"));
        EXPECT_EQ(readFile(path + ".damaged"), bytes);
        EXPECT_FALSE(exists(path));
    }
}

TEST_F(Storing, ADiskThatRefusesLosesNothingInMemory) {
    writeFile(folder.path() + "/stores", "a file where the folder should be");
    Store& store = stores.open("levels");
    store.setText("loc", "FR");
    store.flush();
    EXPECT_EQ(store.text("loc"), "FR");
    removeFile(folder.path() + "/stores");
    stores.flush();
    EXPECT_EQ(Store(scope, path).text("loc"), "FR");
}

}  // namespace
