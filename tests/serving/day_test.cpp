/*
 * Plays days in the shop through a Shopkeeper and checks how the day's clock, the coins and the
 * stored progress come through wins, failures, pauses, help demos, time purchases and ads. A test
 * sets up its own keeper with a level, coins or slowdown, acts by pressing named buttons, and then
 * reads numbers, frames or the stored "levels" text. The clock is judged by the frame of
 * "timeload" or by counting frames until closing. The waits between presses belong to the
 * scenarios, since panels and demos take time to come and go.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "serving/rules/levels.h"
#include "serving/shopkeeper.h"

namespace serving {
namespace {

using testing::HasSubstr;

// Counts from the moment of the call, so a caller that wants the length of a whole day must have
// just started it. The call also plays the day to its end. The scope is declared after the counter
// and so is destroyed before it, which matters because the listener holds the counter by
// reference.
int framesUntilClosing(Shopkeeper& keeper) {
    int frames = 0;
    engine::Scope scope(keeper.stage());
    scope.listen(
        keeper.stage().frameEntered, [&] { ++frames; }, 1);
    keeper.waitForClosing();
    return frames;
}

// Leaves the panel by whatever button is named as the answer: yes, no, or the menu button to walk
// away. The wait lets the panel arrive before the units are touched in. A unit costs 20 coins in
// the tests below.
void buyTime(Shopkeeper& keeper, std::string_view button, int units, std::string_view answer) {
    keeper.choose(button);
    keeper.wait(2200);
    for (int unit = 0; unit < units; ++unit) keeper.touch("buypanels.n_pt");
    keeper.photograph("buy");
    keeper.tap("buypanels.bu_bt");
    keeper.choose(answer);
}

TEST(Career, AllLevelsCanBeWonAtAHumanPace) {
    Shopkeeper keeper({});
    for (int level = 1; level <= lastLevel; ++level) {
        ASSERT_EQ(keeper.number("daypanel.leveldat"), level);
        // A panel left over from the level before would make this 2.
        ASSERT_EQ(keeper.node("cont_mc").children().size(), 1U);
        keeper.startDay();
        keeper.serveUntil(keeper.number("traget_txt"));
        keeper.photograph(engine::numbered("level", level));
        // Measuring the spare time is also what brings the day to its close, so without this call
        // the loop would reach the next level's checks with the day still running.
        RecordProperty(engine::numbered("spareSeconds", level),
                       std::to_string(framesUntilClosing(keeper) / double{engine::frameRate}));
    }
    EXPECT_EQ(keeper.page(), "endpage");
    EXPECT_THAT(keeper.stored("levels"), HasSubstr(R"("thatlevel":1,)"));
}

TEST(Day, ExactlyTheTargetWinsAndIsOnTheDiskAtOnce) {
    Shopkeeper keeper({.slowdown = 0.02});
    keeper.startDay();
    keeper.serveUntil(8);
    // Throwing away ice creams costs coins and shifts the score, so that later sales can land on
    // exactly 25. The assertion after the next sales stops the test if they do not.
    for (int wasted = 0; wasted < 3; ++wasted) keeper.carry(keeper.build({}), "trash_mc");
    keeper.serveUntil(25);
    ASSERT_EQ(keeper.score(), 25);
    keeper.waitForClosing();
    // All that a kill at this moment leaves behind.
    const std::string onDisk = keeper.stored("levels");
    EXPECT_EQ(onDisk, R"({"scCount":25,"thatlevel":2,"timeVar":0.02})");
    // The second keeper gets nothing but the stored text, so its level, coins and slowdown must
    // all come from there. The slowdown shows in the length of its day: 151.5 / 0.07 is about 2164
    // frames, against the 1684 expected elsewhere without one.
    Shopkeeper revived({}, {.stores = {{"levels", onDisk}}});
    EXPECT_EQ(revived.number("daypanel.leveldat"), 2);
    EXPECT_EQ(revived.number("daypanel.tots"), 25);
    revived.startDay();
    EXPECT_NEAR(framesUntilClosing(revived), 151.5 / 0.07, 2);

    keeper.restart();
    keeper.enterShop();
    EXPECT_EQ(keeper.number("daypanel.leveldat"), 2);
    EXPECT_EQ(keeper.number("daypanel.tots"), 25);
}

TEST(Day, AFailedLevelTakesItsCoinsBackAndStartsAgainAtOnce) {
    Shopkeeper keeper({.coins = 50});
    keeper.startDay();
    // One coin short of the 25 that wins level 1 in the test above.
    keeper.serveUntil(24);
    keeper.waitForClosing();
    EXPECT_EQ(keeper.total(), 50);
    keeper.choose("levelfail.try_btn");
    EXPECT_EQ(keeper.node("cont_mc").children().size(), 1U);
    EXPECT_EQ(keeper.number("level_txt"), 1);
    EXPECT_EQ(keeper.total(), 50);
    // No startDay comes before this: trying again must itself have begun the day, and the full
    // 1684 frames must still lie ahead.
    EXPECT_EQ(framesUntilClosing(keeper), 1684);
}

TEST(Day, PlayPressedTwiceStartsItOnce) {
    Shopkeeper keeper({.level = 4});
    // The spot is noted before the first press, because the second press has to hit the same place
    // after the panel has begun to react. If both presses drove the day, it would close far from
    // 1684 frames.
    const engine::Point play = keeper.centreOf("daypanel.play_bt");
    keeper.choose("daypanel.play_bt");
    keeper.wait(100);
    keeper.tap(play);
    keeper.wait(1900);
    EXPECT_NEAR(framesUntilClosing(keeper), 1684, 1);
}

TEST(Day, ResetTakesBackTheLevelsCoins) {
    Shopkeeper keeper({.level = 2, .coins = 30});
    keeper.startDay();
    // The coins of this sale must be gone after the reset, leaving the 30 the level began with,
    // and no customer may remain in any of the four places.
    keeper.serveNext();
    keeper.tap("reset_btn");
    EXPECT_EQ(keeper.number("daypanel.tots"), 30);
    EXPECT_FALSE(keeper.find("man_mc1") || keeper.find("man_mc2") || keeper.find("man_mc3") || keeper.find("man_mc4"));
}

TEST(Pause, FreezesEverything) {
    Shopkeeper keeper({});
    keeper.startDay();
    const int slot = keeper.nextCustomer();
    keeper.carry(keeper.build({}), "hole1");
    keeper.carry("cone_mc", "machin.mac.hit");
    keeper.tap("cream_mc");
    keeper.waitFrames(14);
    keeper.tap("pause_mc");
    // Reads five things that move for different reasons: the day's clock, one customer's patience
    // display, the contents of the level, the score and the cream. Each call takes a new snapshot,
    // and the first is taken with the pause already on.
    const auto state = [&] {
        return std::tuple(keeper.frame("timeload"), keeper.frame(keeper.customer(slot) + ".load1"),
                          keeper.node("level1.cont_mc").children().size(), keeper.score(), keeper.frame("machin.crm1"));
    };
    const auto before = state();
    keeper.wait(90'000);
    keeper.tap(keeper.centreOf(keeper.customer(slot) + ".disp1"));
    EXPECT_EQ(state(), before);

    keeper.tap("pause_bg_mc.play_mc");
    keeper.wait(1000);
    // One changed value of the five is enough here. It shows that the snapshot does move when the
    // game runs, so the equality above means something.
    EXPECT_NE(state(), before);
}

TEST(Pause, LeavingByTheMenuGivesTheSoundBack) {
    Shopkeeper keeper({});
    keeper.startDay();
    keeper.tap("pause_mc");
    EXPECT_EQ(keeper.frame("mute_mc"), 2);
    keeper.tap("menu_btn");
    keeper.tap("menu_btn");
    // The result is dropped on purpose: music noted up to here must not satisfy the last check,
    // which asks for music started afterwards.
    keeper.take(device::Output::Kind::Music);
    keeper.wait(200);
    EXPECT_EQ(keeper.page(), "startPage");
    EXPECT_EQ(keeper.frame("mute_mc"), 1);
    EXPECT_EQ(keeper.node("mute_mc").alpha(), 1);
    EXPECT_THAT(keeper.take(device::Output::Kind::Music), testing::Contains("bgSound"));
}

TEST(Help, PlaysOneDemoAtATimeWhileTheLevelWaits) {
    Shopkeeper keeper({.level = 4});
    keeper.startDay();
    keeper.tap("help_bt");
    keeper.choose("play1_bt");
    EXPECT_FALSE(keeper.sees("play2_bt"));
    keeper.tap("ins2.clo");
    keeper.wait(1010);
    keeper.tap("help_bt");
    // Taken with the help open again, so the comparison at the end covers everything watched from
    // here on, including the second demo.
    const int waiting = keeper.frame("timeload");
    keeper.wait(2100);
    keeper.tap("play2_bt");
    // The frame of "ins2" tells which demo is on. The early tap on the second button must leave it
    // at 1, and the later press, once the button is ready, moves it to 2.
    EXPECT_EQ(keeper.frame("ins2"), 1) << "the first demo still runs";

    keeper.choose("play2_bt");
    EXPECT_EQ(keeper.frame("ins2"), 2);
    keeper.wait(3000);
    EXPECT_EQ(keeper.frame("ins2"), 3);
    EXPECT_TRUE(keeper.sees("play3_bt"));
    EXPECT_FALSE(keeper.sees("play4_bt"));
    EXPECT_EQ(keeper.frame("timeload"), waiting);
}

TEST(TimeShop, APurchaseRestartsTheDaySlowerAndLasts) {
    Shopkeeper keeper({.level = 4, .coins = 70});
    // Three units cost 60, so 10 of the 70 coins remain. After the restart both the 10 coins and
    // the slower day must come from what was stored.
    buyTime(keeper, "daypanel.bytim", 3, "ays.yes_bt");
    EXPECT_EQ(keeper.number("daypanel.tots"), 10);
    keeper.restart();
    keeper.enterShop();
    EXPECT_EQ(keeper.number("daypanel.tots"), 10);
    keeper.startDay();
    EXPECT_NEAR(framesUntilClosing(keeper), 151.5 / 0.07, 2);
}

TEST(TimeShop, DecliningOrLeavingCostsNothing) {
    Shopkeeper keeper({.level = 4, .coins = 70});
    keeper.startDay();
    // Two units would have cost 40 and left 30 coins, so an unchanged 70 proves that nothing was
    // taken.
    buyTime(keeper, "by1_bt", 2, "ays.no_bt");
    EXPECT_EQ(keeper.total(), 70);
    const int stoppedAt = keeper.frame("timeload");
    EXPECT_EQ(stoppedAt, 7);
    keeper.wait(3000);
    EXPECT_GT(keeper.frame("timeload"), stoppedAt);

    // The same purchase again, this time left by the menu with the question unanswered. Entering
    // the shop anew shows whether coins were taken on the way out.
    buyTime(keeper, "by1_bt", 2, "menu_btn");
    keeper.wait(200);
    keeper.enterShop();
    EXPECT_EQ(keeper.number("daypanel.tots"), 70);
}

TEST(TimeShop, APurchaseAfterTheTargetEndsTheDayAsWonAndTheLoadingPanelChangesNothing) {
    Shopkeeper keeper({.level = 9});
    keeper.startDay();
    keeper.serveUntil(40);
    // Worked out before the purchase, which changes the score. The keeper starts with no coins, so
    // a score of 40 would leave 20, stored with level 10 as the next one.
    const int left = keeper.score() - 20;
    buyTime(keeper, "by1_bt", 1, "ays.yes_bt");
    keeper.wait(2900);
    keeper.photograph("loading");
    EXPECT_FALSE(keeper.sees("loading1.play1_bt"));
    const std::string saved = keeper.stored("levels");
    // Where the buttons stand, since the veil lies over them.
    for (const char* button : {"reset_btn", "pause_mc", "help_bt", "by1_bt"}) {
        keeper.tap(keeper.centreOf(button));
        keeper.wait(Shopkeeper::moveMs);
    }
    EXPECT_EQ(keeper.stored("levels"), saved);
    EXPECT_FALSE(keeper.sees("pause_bg_mc"));
    keeper.choose("loading1.play1_bt");
    keeper.wait(1100);
    EXPECT_EQ(keeper.stored("levels"), R"({"scCount":)" + std::to_string(left) + R"(,"thatlevel":10,"timeVar":0.03})");
    EXPECT_EQ(keeper.number("daypanel.leveldat"), 10);
    EXPECT_EQ(keeper.number("daypanel.tots"), left);
}

TEST(TimeShop, OnTheLoadingPanelTheButtonsThatSleepLieUnderAVeil) {
    Shopkeeper keeper({.level = 9});
    keeper.startDay();
    keeper.serveUntil(40);
    const auto asleep = {"by1_bt", "reset_btn", "help_bt", "pause_mc"};
    // Without this check a button that could not be touched in the first place would pass the
    // later ones.
    for (const auto button : asleep) ASSERT_TRUE(keeper.canTouch(button)) << button << " during the day";
    buyTime(keeper, "by1_bt", 1, "ays.yes_bt");
    const double yes = keeper.now();
    // As the panel comes, once it is there, and once its Play shows.
    for (const double ms : {0, 2100, 3100}) {
        // Waits until a moment counted from the yes, not from the last check, so time spent in the
        // loop does not add up. If 2105 ms have passed, for example, the last round waits 995 ms
        // to reach 3100.
        keeper.wait(yes + ms - keeper.now());
        keeper.photograph("loading_asleep");
        EXPECT_TRUE(keeper.sees("loading_veil"));
        for (const auto button : asleep) EXPECT_FALSE(keeper.canTouch(button)) << button << " at " << ms;
        for (const auto button : {"more_btn", "menu_btn"}) EXPECT_TRUE(keeper.canTouch(button)) << button;
    }
    keeper.choose("loading1.play1_bt");
    keeper.wait(1100);
    EXPECT_EQ(keeper.number("daypanel.leveldat"), 10);
    EXPECT_FALSE(keeper.sees("loading_veil"));
}

TEST(TimeShop, ATotalBelowZeroOnTheDiskCountsAsNone) {
    Shopkeeper keeper({.level = 2, .coins = -20});
    EXPECT_EQ(keeper.number("daypanel.tots"), 0);
    keeper.startDay();
    EXPECT_EQ(keeper.total(), 0);
}

TEST(TimeShop, FromThePressOnBuyTimeNoOtherPanelOpensNorThawsTheDay) {
    const struct {
        const char* opens;
        const char* closes;
    } others[] = {{"pause_mc", "pause_bg_mc.play_mc"}, {"help_bt", "ins2.clo"}};
    for (const auto& other : others) {
        // A new keeper for each panel, so that what the first attempt leaves behind cannot
        // influence the second.
        Shopkeeper keeper({.level = 4, .coins = 70});
        keeper.startDay();
        keeper.tap("by1_bt");
        // One frame after the press the purchase panel is still on its way, and this gap is where
        // another panel could slip in.
        keeper.waitFrames(1);
        keeper.tap(other.opens);
        keeper.wait(2200);
        const int stoppedAt = keeper.frame("timeload");
        // Where the other panel's close button would be, had it come.
        keeper.tap(keeper.centreOf(other.closes));
        keeper.wait(3000);
        keeper.photograph(std::string("buy_after_") + other.opens);
        EXPECT_EQ(keeper.frame("timeload"), stoppedAt) << other.opens;
        EXPECT_FALSE(keeper.sees("pause_bg_mc")) << other.opens;
        EXPECT_TRUE(keeper.sees("buypanels.bu_bt")) << other.opens;
    }
}

TEST(Career, AnInterstitialComesAtEveryThirdPlayOrTryAgain) {
    // The first start and two retries make three, so the first ad follows the second failure. Two
    // more retries and a Play after the reset make the next three. The reset itself does not
    // count.
    Shopkeeper keeper({.level = 4}, {.settings = {.ads = promo::AdOffer::All}});
    const auto failAndTryAgain = [&] {
        keeper.waitForClosing();
        keeper.choose("levelfail.try_btn");
    };
    const auto sitThroughAd = [&] {
        keeper.waitFor("ad.close_btn");
        EXPECT_EQ(keeper.device().audio().music(), "");
        keeper.tap("ad.close_btn");
        keeper.wait(3000);
        EXPECT_EQ(keeper.device().audio().music(), "shopsound");
        EXPECT_EQ(keeper.node("mute_mc").alpha(), 1);
        // Three seconds after closing, the clock has moved about 6 frames. A day that had been
        // running behind the ad would be further on.
        EXPECT_NEAR(keeper.frame("timeload"), 6, 1) << "the day began when the ad closed";
    };
    keeper.startDay();
    failAndTryAgain();
    failAndTryAgain();
    sitThroughAd();

    failAndTryAgain();
    failAndTryAgain();
    keeper.tap("reset_btn");
    keeper.choose("daypanel.play_bt");
    keeper.wait(2100);
    EXPECT_EQ(keeper.node("mute_mc").alpha(), 0);
    sitThroughAd();
}

}  // namespace
}  // namespace serving
