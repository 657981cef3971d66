/*
 * Checks that play survives bad storage. One test kills a child process in the middle of its saves
 * and then reads the file back, looking for a level and a history that belong together. The others
 * give the stores damaged content, or block their folder, and walk through four modes, where
 * something must still be on show after two seconds.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/player.h"
#include "support/scene.h"

namespace {

TEST(Survival, KilledWhileSavingAStoreHoldsTheOldOrTheNew) {
    support::Scene scene;
    const std::string path = scene.folder.path() + "/levels.json";
    // The 3000 entries repeat the level, so a file that mixes two saves shows up as a history that
    // disagrees with its level.
    const auto save = [&](device::Store& store, int level) {
        store.setInteger("thatlevel", level);
        store.setIntegers("history", std::vector(3000, level));
        store.flush();
    };
    device::Store saving(scene.scope, path);
    save(saving, 1);

    for (int round = 0; round < 20; ++round) {
        const pid_t game = fork();
        // In the child, fork returned 0, so this loop runs until the kill; the parent skips it.
        // Levels go 2, 3 and on to 25, then 25 % 25 + 1 gives 1, which stays within the range read
        // below.
        for (int level = 2; game == 0; level = level % 25 + 1) save(saving, level);
        usleep(scene.stage.random().between(0, 15000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        // A new store reads what is on the disk, since the parent's own one knows nothing of the
        // child's saves.
        const device::Store store(scene.scope, path);
        const auto level = store.integer("thatlevel", 1, 25);
        ASSERT_TRUE(level);
        EXPECT_EQ(store.integers("history", 1, 25), std::vector(3000, *level));
    }
}

std::string everyKeyAs(const std::string& value) {
    std::string json;
    for (const char* key : {"thatlevel", "scCount", "timeVar", "recipe2loc2", "levels", "c1", "c4", "score",
                            "partyLevels", "minArray", "secArray", "loc", "icon"}) {
        json += (json.empty() ? "{\"" : ",\"") + std::string(key) + "\":" + value;
    }
    return json + "}";
}

void enterEveryMode(support::Player& player) {
    const std::pair<const char*, const char*> modes[] = {
        {"cooking_btn", "recipe1"}, {"factory_btn", "t1"}, {"decorat_btn", "playGame_btn"}, {"serving", nullptr}};
    for (const auto& [mode, start] : modes) {
        player.restart();
        player.toMode(mode);
        if (start) player.tap(start);
        player.wait(2000);
        EXPECT_NE(player.piece(), "") << mode;
    }
}

TEST(Survival, DamagedStoresStopNoMode) {
    // The explicit length 5 keeps the bytes from the zero onwards, which would otherwise end the
    // string.
    for (const std::string& content :
         {std::string(), std::string("{\"thatlevel\": 2"), std::string("\x93\x01\xff\0{", 5), everyKeyAs("\"x\""),
          everyKeyAs("-1"), everyKeyAs("1e300"), everyKeyAs("[]"), everyKeyAs("[99, null]")}) {
        SCOPED_TRACE(content);
        support::Setup setup;
        for (const char* store : {"levels", "tamso", "partyMode", "localization", "KivLantor_data"})
            setup.stores[store] = content;
        support::Player player(setup);
        enterEveryMode(player);
    }
}

TEST(Survival, ADataFolderThatCannotBeWrittenStopsNoMode) {
    support::Player player;
    // A file in the folder's place refuses every write, even to the superuser.
    device::removeFile(player.dataFolder());
    ASSERT_TRUE(device::writeFile(player.dataFolder(), ""));
    enterEveryMode(player);
}

}  // namespace
