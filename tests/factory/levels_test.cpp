/*
 * Plays the factory game through a worker that taps, reads texts and lets time pass, and checks
 * how levels are won, lost, stored and ended. A test may hand the worker a stored state to begin
 * at a given level, and then compares the text under the key tamso with what should be left there.
 * Calls such as workLevel play a whole level and return the seconds to spare.
 */
#include <gmock/gmock.h>

#include "factory/levels.h"
#include "factory/worker.h"

namespace factory {
namespace {

using testing::HasSubstr;

constexpr auto defaults = R"({"c1":[1],"c2":[1],"c3":[1],"c4":[1],"levels":1,"score":0})";

std::string atLevel(int level) {
    return R"({"levels":)" + std::to_string(level) + "}";
}

TEST(FactoryLevels, TheClockRunsOnlyWhileTheHelpIsClosed) {
    Worker worker;
    worker.enter();
    worker.wait(3000);
    EXPECT_EQ(worker.piece(), "iceFactory1");
    EXPECT_EQ(worker.text("time_txt"), "40");
    EXPECT_EQ(worker.text("score_txt"), "0/40");
    EXPECT_FALSE(worker.sees("hh1"));

    const engine::Point close = worker.pointOn("inp.clo");
    worker.tap(close);
    // The same point is tapped again once the help has closed, and this must not disturb the level
    // that has begun.
    worker.tap(close);
    worker.wait(3000);
    EXPECT_EQ(worker.text("time_txt"), "37");

    worker.tap("help_bt");
    worker.wait(5000);
    // Five seconds pass with the help open, yet the clock has lost just one since the last
    // reading.
    worker.closeHelp();
    EXPECT_EQ(worker.text("time_txt"), "36");
}

TEST(FactoryLevels, ExactlyTheTargetPassesAndIsOnTheDiskAtOnce) {
    Worker worker;
    worker.start();
    worker.make(worker.read("hh1"));
    worker.waitUntil([&] { return worker.text("time_txt") == "0"; }, "the time-up", 40000);
    // A score of 40 against a target of 40 is a pass. The next level and the score are stored as
    // soon as the time is up, before the panel is looked at.
    EXPECT_EQ(worker.stored("tamso"), R"({"c1":[1],"c2":[1],"c3":[1],"c4":[1],"levels":2,"score":40})");

    worker.wait(1000);
    EXPECT_EQ(worker.text("levelup_mc.lsc_txt"), "40");
    worker.tap("next_btn");
    worker.wait(1000);
    EXPECT_EQ(worker.text("time_txt"), "59");
    EXPECT_EQ(worker.text("score_txt"), "0/80");
}

TEST(FactoryLevels, AFailedLevelKeepsNothingAndIsPlayedAgain) {
    Worker worker(atLevel(2));
    worker.start();
    worker.make(worker.read("hh1"));
    worker.waitUntil([&] { return worker.text("time_txt") == "5"; }, "the last seconds", 60000);
    // Begun with five seconds left, this sundae comes too late to count, so the score stays at 40
    // of 80 and the store keeps its old text.
    worker.make(worker.read("hh1"));
    worker.wait(30000);
    EXPECT_EQ(worker.text("score_txt"), "40/80");
    EXPECT_EQ(worker.stored("tamso"), atLevel(2));

    worker.tap("try_btn");
    // The new try starts from nothing: the score is back at zero and the cup number at 1.
    EXPECT_EQ(worker.text("score_txt"), "0/80");
    EXPECT_EQ(worker.text("ipanel_mc.ss1.cup_txt"), "1");
}

TEST(FactoryLevels, TheTightestCanBeWonWithoutPurchases) {
    for (const int level : {18, 23}) {
        Worker worker(atLevel(level));
        worker.start();
        const int spareSeconds = worker.workLevel();
        RecordProperty(engine::numbered("spare", level), spareSeconds);
        EXPECT_GE(spareSeconds, 0) << level;
        EXPECT_THAT(worker.stored("tamso"), HasSubstr(R"("levels":)" + std::to_string(level + 1)))
            << worker.text("score_txt");
    }
}

/// Play again leads to the title, Exit to the party menu.
constexpr struct {
    const char* button;
    const char* page;
} endPageWays[] = {{"playag_btn", "startPage"}, {"exit_btn", "levelPage"}};

TEST(FactoryLevels, TheLastLeadsToTheEndPageWhoseEitherWayOutClearsTheStore) {
    for (const auto& way : endPageWays) {
        Worker worker(R"({"levels":50,"score":7,"c1":[1,8],"c2":[1,12,5],"c3":[1,9],"c4":[1,11]})");
        worker.start();
        worker.workLevel();
        // After level 50 there is no next button; the game goes to the end page by itself, with 51
        // already stored.
        EXPECT_FALSE(worker.sees("next_btn"));
        worker.waitUntil([&] { return worker.page() == "endpage"; }, "the end page", 2000);
        EXPECT_THAT(worker.stored("tamso"), HasSubstr(R"("levels":51)"));
        worker.wait(3500);
        worker.photograph("factory_end_page");

        worker.tap(way.button);
        EXPECT_EQ(worker.page(), way.page);
        // The way out removes the levels entry, and the defaults are written when the factory is
        // started again.
        EXPECT_THAT(worker.stored("tamso"), testing::Not(HasSubstr("levels"))) << way.button;
        // The way from the party menu to the factory leads through the title anyway.
        if (worker.page() != "startPage") worker.restart();
        worker.start();
        EXPECT_EQ(worker.stored("tamso"), defaults) << way.button;
    }
}

TEST(FactoryLevels, AnotherGamesEndPageLeavesTheStoreAlone) {
    for (const auto& way : endPageWays) {
        Worker worker(atLevel(7));
        worker.toTitle();
        // Goes to the end page without finishing the factory, so its buttons must leave the stored
        // level 7 as it is.
        worker.root().goTo("endpage");
        worker.tap(way.button);
        EXPECT_EQ(worker.page(), way.page);
        EXPECT_EQ(worker.stored("tamso"), atLevel(7)) << way.button;
    }
}

TEST(FactoryLevels, AFinishedOrUnreadableStoreStartsFromTheDefaults) {
    // The first store is past the last level, the second has no level and the third has one that
    // is not a number. None of their scores or lists may survive.
    for (const auto* store : {R"({"levels":51,"score":900,"c2":[1,4]})", R"({"score":900})", R"({"levels":"x"})"}) {
        Worker worker(store);
        worker.start();
        EXPECT_EQ(worker.stored("tamso"), defaults) << store;
    }
}

TEST(FactoryLevels, AllCanBeWonInARow) {
    Worker worker;
    worker.start();
    for (int level = 1; level <= lastLevel; ++level) {
        const int spareSeconds = worker.workLevel();
        RecordProperty(engine::numbered("level", level),
                       worker.text("score_txt") + ", " + std::to_string(spareSeconds) + " s to spare");
        worker.wait(2000);
        // The last level offers no such button and leads on to the end page by itself.
        if (level < lastLevel) worker.tap("next_btn");
    }
    EXPECT_EQ(worker.page(), "endpage");
}

}  // namespace
}  // namespace factory
