/*
 * Checks how recipe locks are read from a store file and what unlocking writes back.
 */
#include "play/progress.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "device/files.h"
#include "support/scene.h"

namespace {

struct ProgressTest : testing::Test, support::Scene {
    std::string path = folder.path() + "/stores/levels.json";
};

TEST_F(ProgressTest, ALockThatIsNotOpenOrShutKeepsItsRecipeShutAndUnlockingKeepsTheOtherKeys) {
    device::writeFile(path, R"({"recipe2loc2": 7, "recipe3loc3": 2, "recipe4loc4": "2", "thatlevel": 4})");
    device::Stores stores(stage, folder.path() + "/stores");
    play::Progress progress(stores);
    // Recipe 1 has no lock entry and is open. The number 2 opens recipe 3, but 7 and the string
    // "2" leave theirs shut.
    const bool expected[] = {true, false, true, false};
    for (int recipe = 1; recipe <= 4; ++recipe) EXPECT_EQ(progress.unlocked(recipe), expected[recipe - 1]) << recipe;

    progress.unlock(4);
    // Comparing parsed JSON ignores key order.
    EXPECT_EQ(nlohmann::json::parse(device::readFile(path).value_or("")),
              nlohmann::json::parse(R"({"recipe2loc2": 1, "recipe3loc3": 2, "recipe4loc4": 2, "thatlevel": 4})"));
}

}  // namespace
