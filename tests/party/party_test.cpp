/*
 * Plays party mode through its screen and checks what is shown, heard and stored. Most tests begin
 * with a party store given as JSON and with ads off, so that the unlocked level is known and
 * nothing interrupts. Helpers then enter a round from the menu or the board, and may time its win.
 * A round has to be awaited before its pages open, and Next takes a press after a win.
 */
#include <gmock/gmock.h>

#include <functional>

#include "party/decorator.h"

namespace party {
namespace {

using engine::Point;
using testing::Contains;
using testing::HasSubstr;

/// `store` is the party store's JSON at the start.
support::Setup saved(const std::string& store) {
    return {.settings = {.ads = shell::AdOffer::Off}, .stores = {{"partyMode", store}}};
}

support::Setup unlockedUpTo(int level) {
    return saved(R"({"partyLevels":)" + std::to_string(level) + "}");
}

void startLevelPlay(Decorator& player) {
    player.tap("playGame_btn");
    player.awaitRound();
}

void startFromBoard(Decorator& player, int level) {
    player.tap("board_btn");
    player.pickOnBoard(level);
    player.awaitRound();
}

/// Holds back the last layer until the clock reads `clock`.
void winAfter(Decorator& player, const std::string& clock) {
    for (const Kind kind : {Kind::Icing, Kind::Topping, Kind::Nuts}) {
        player.openPage(kind);
        // The other layers are already on, so the nuts complete the cone at the chosen time. A
        // clock of 02:03 means 123 seconds of play, hence the wide limit.
        if (kind == Kind::Nuts) player.waitUntil([&] { return player.text("time_txt") == clock; }, clock, 200'000);
        player.choose(kind, player.wanted(kind));
    }
}

TEST(Party, APlayerWhoCopiesTheTargetWinsAllLevelsAndReachesTheEndPage) {
    Decorator player(saved("{}"));
    player.winAllLevels();
    // Index 0 holds an empty string, so that level n sits at index n. Levels 1 to 6 take 8
    // seconds, and levels 7 to 12, which add a wrap, take 9. Winning level 12 leaves the unlocked
    // level at 12.
    EXPECT_THAT(player.stored("partyMode"), HasSubstr(R"("partyLevels":12,"secArray":["",8,8,8,8,8,8,9,9,9,9,9,9])"));
}

TEST(Party, LevelsOfferTheirKindsAndDesignsAfterFourSecondsOfPreview) {
    const struct {
        int level, designs;
        bool wraps;
        Point firstButton;
    } levels[] = {
        {3, 4, false, {150, 154}}, {4, 8, false, {150, 154}}, {6, 8, false, {150, 154}}, {7, 12, true, {142, 106}}};
    for (const auto& [level, designs, wraps, firstButton] : levels) {
        SCOPED_TRACE(level);
        Decorator player(unlockedUpTo(level));
        player.tap("playGame_btn");
        player.wait(4000);
        // The preview still blocks the buttons at 4000 ms; 40 ms later they take a press.
        EXPECT_FALSE(player.canTouch("item1"));
        player.wait(40);
        EXPECT_EQ(player.node("item1").position(), firstButton);
        EXPECT_EQ(player.canTouch("item4"), wraps);
        EXPECT_EQ(player.sees("target_mc.wrap_mc"), wraps);
        player.openPage(Kind::Topping);
        // The last button must show the last design and have no successor: level 3 ends at top4,
        // level 7 at top12.
        EXPECT_EQ(player.frame(engine::numbered("top", designs) + ".topping_mc"), designs);
        EXPECT_FALSE(player.find(engine::numbered("top", designs + 1)));
    }
}

TEST(Party, ThePanelIgnoresPressesWhileItMoves) {
    Decorator player(unlockedUpTo(1));
    startLevelPlay(player);
    player.tap("item1");
    player.wait(600);
    // These presses fall within the panel's move. If one got through, the topping page could be
    // gone, or a later effect than the panel's own would end the list.
    for (const auto button : {"item2", "close_btn", "icing1"}) player.tap(button);
    player.wait(2000);
    EXPECT_TRUE(player.canTouch("icing1"));
    EXPECT_EQ(player.takeEffects().back(), "objsound");

    player.tap("close_btn");
    // The panel is still leaving when this press comes, so it must finish its way out to x 1600
    // and not turn back with a new page.
    player.tap("item2");
    player.wait(2000);
    EXPECT_EQ(player.node("panel_mc").x(), 1600);
}

TEST(Party, ARefusedLayerFadesAwayAndNeverCountsAsAnIcing) {
    Decorator player(unlockedUpTo(1));
    startLevelPlay(player);
    const int topping = player.wanted(Kind::Topping);
    player.openPage(Kind::Topping);
    // The design is right, but no icing is worn, so it is refused. The layer still shows after
    // 1400 ms and is gone by 1550 ms.
    player.choose(Kind::Topping, topping);
    EXPECT_THAT(player.takeEffects(), Contains("Put"));
    player.wait(1400);
    EXPECT_EQ(player.worn(Kind::Topping), topping);
    player.wait(150);
    EXPECT_EQ(player.worn(Kind::Topping), Outfit::bare);

    // A wrong icing is caught as its page leaves, so that it still fades when the toppings arrive.
    player.openPage(Kind::Icing);
    player.tap("item2");
    player.wait(550);
    // Picks a design that is sure to be wrong: 3 if the target's icing is 1, otherwise 1. At 550
    // ms the old page can still be tapped although the toppings were asked for.
    player.choose(Kind::Icing, player.wanted(Kind::Icing) == 1 ? 3 : 1);
    player.wait(1100);
    ASSERT_NE(player.worn(Kind::Icing), Outfit::bare);
    // The fading icing is still visible, yet it must not carry a topping. The choice clears it at
    // once and resets its alpha to 1, so that the next icing does not start half faded. The
    // topping is refused and fades in its turn.
    player.choose(Kind::Topping, topping);
    EXPECT_EQ(player.worn(Kind::Icing), Outfit::bare);
    EXPECT_EQ(player.node("cone_mc.icing_mc").alpha(), 1);
    player.wait(1550);
    EXPECT_EQ(player.worn(Kind::Topping), Outfit::bare);
}

TEST(Party, TheBestTimeIsKeptWholeAndReadBackAfterARestart) {
    // The clock pads its numbers but the best time does not, so 01:05 is kept as 1:5. Then 00:50
    // beats it although its seconds are higher, and 02:03 changes nothing although its seconds are
    // lower. Minutes and seconds have to be compared and replaced together.
    const struct { std::string current, best; } wins[] = {{"01:05", "1:5"}, {"00:50", "0:50"}, {"02:03", "0:50"}};
    Decorator player(saved("{}"));
    player.tap("board_btn");
    for (const auto& [current, best] : wins) {
        player.pickOnBoard(1);
        player.awaitRound();
        winAfter(player, current);
        player.waitFor("next_btn");
        EXPECT_EQ(player.text("current_txt"), current);
        EXPECT_EQ(player.text("best_txt"), best);
        player.pressNext();
        // Gives the board time to settle after Next; its close button must be out of sight before
        // the next entry is picked.
        player.wait(2000);
        EXPECT_FALSE(player.sees("cl_btn"));
    }
    player.restart();
    player.toMode("decorat_btn");
    player.tap("board_btn");
    EXPECT_EQ(player.text("a1._txt"), "0:50");
    // An entry without a win reads 0:0.
    EXPECT_EQ(player.text("a2._txt"), "0:0");
}

TEST(Party, OnlyTheHighestLevelUnlocksAndAWinIsOnTheDiskAtOnce) {
    Decorator player(unlockedUpTo(8));
    startFromBoard(player, 5);
    winAfter(player, "00:20");
    // The store is read before Next is pressed, so the win itself has to write it. Level 5 gets
    // its 20 seconds at index 5, while the unlocked level stays 8, because 5 is below it. The win
    // at level 8 further down raises it to 9.
    EXPECT_EQ(player.stored("partyMode"), R"({"minArray":["",0,0,0,0,0,0,0,0,0,0,0,0],"partyLevels":8,)"
                                          R"("secArray":["",0,0,0,0,20,0,0,0,0,0,0,0]})");
    player.pressNext();
    player.pickOnBoard(8);
    player.awaitRound();
    player.copyTarget();
    EXPECT_THAT(player.stored("partyMode"), HasSubstr(R"("partyLevels":9)"));
}

TEST(PartyBoard, AnEntryPlaysItsLevelWhateverWasPressedBefore) {
    for (const auto before : {"playGame_btn", "freeGame_btn"}) {
        for (const int level : {1, 3}) {
            SCOPED_TRACE(testing::Message() << before << level);
            Decorator player(unlockedUpTo(5));
            // Starting and leaving another kind of play first would expose a level or a free play
            // flag that outlives its round. The absent Done button shows that the board started
            // level play.
            player.tap(before);
            player.tap("back_btn");
            player.tap("decorat_btn");
            startFromBoard(player, level);
            EXPECT_EQ(player.level(), level);
            EXPECT_FALSE(player.sees("done_btn"));
        }
    }
}

TEST(PartyBoard, ADamagedStoreOffersLevelOneAndLockedEntriesStartNothing) {
    // Each value is bad in its own way: 40 is beyond the last level, one array is a string, and
    // the other is short and holds -3. The unlocked level falls back to 1 and the time to 0:0.
    Decorator player(saved(R"({"partyLevels":40,"minArray":"x","secArray":["",-3]})"));
    player.tap("board_btn");
    player.wait(1100);
    EXPECT_EQ(player.text("a1._txt"), "0:0");
    EXPECT_EQ(player.frame("a2"), 1);
    // If the locked entry started a round, the menu's play button could not be touched at the end.
    player.tap("a2");
    player.tap("cl_btn");
    player.wait(1100);
    EXPECT_EQ(player.node("leaderBoard_mc").y(), -563);
    EXPECT_TRUE(player.canTouch("playGame_btn"));
}

TEST(PartyFreePlay, AcceptsEverythingEndsWithDoneAndStartsAgain) {
    Decorator player(saved("{}"));
    player.tap("freeGame_btn");
    // The first button must lead straight into a new round with a bare cone, and the second back
    // to the party menu, from where level play starts below.
    for (const auto endButton : {"cont_mc.back_btn", "exit_btn"}) {
        player.awaitRound();
        player.wait(500);
        EXPECT_EQ(player.worn(Kind::Icing), Outfit::bare);
        // Nuts come first and icing last, an order that level play would refuse.
        for (const Kind kind : {Kind::Nuts, Kind::Wrap, Kind::Topping, Kind::Icing}) {
            player.openPage(kind);
            player.choose(kind, 12);
        }
        player.tap("item2");  // Done comes while the panel moves.
        player.tap("done_btn");
        player.waitFor(endButton);
        for (const Kind kind : allKinds) EXPECT_EQ(player.worn(kind), 12);
        EXPECT_THAT(player.takeEffects(), Contains("fireworks"));
        player.tap(endButton);
    }
    // Free play leaves the party store untouched, so level play begins at 1.
    EXPECT_EQ(player.stored("partyMode"), "{}");
    startLevelPlay(player);
    EXPECT_EQ(player.level(), 1);
}

/// Gives "A" and closes the ad if one comes, otherwise ".".
char noteAd(Decorator& player) {
    player.wait(3500);
    if (!player.canTouch("ad.close_btn")) return '.';
    player.tap("ad.close_btn");
    return 'A';
}

// Next and Done are counted apart, and both counts must outlive leaving the mode. With one of each
// per visit, the third visit brings both ads; a shared count or one reset on each visit would give
// another pattern.
TEST(PartyAds, ComeAtEveryThirdNextAndEveryThirdDoneOfTheRun) {
    Decorator player({.settings = {.ads = shell::AdOffer::All}});
    player.tap("backbtn");
    std::string atNext, atDone;
    for (int visit = 0; visit < 4; ++visit) {
        player.tap("decorat_btn");
        player.tap("freeGame_btn");
        player.waitFor("done_btn");
        player.tap("done_btn");
        atDone += noteAd(player);
        player.waitFor("exit_btn");
        player.tap("exit_btn");

        startLevelPlay(player);
        player.copyTarget();
        player.pressNext();
        atNext += noteAd(player);
        player.awaitRound();
        // Each visit wins one level and continues with the next: visit 0 wins level 1 and arrives
        // at 2.
        EXPECT_EQ(player.level(), visit + 2);
        EXPECT_EQ(player.node("mute_mc").alpha(), 1);
        player.tap("back_btn");
    }
    EXPECT_EQ(atNext, "..A.");
    EXPECT_EQ(atDone, "..A.");
}

TEST(Party, LeavingByAnyRoadEndsTheModeItsClockAndItsHandlers) {
    const auto tapLater = [](const char* button) {
        return [button](Decorator& player) {
            player.wait(2500);
            player.tap(button);
        };
    };
    // Each road names the unlocked level, the button that starts play, the way out and the page it
    // must reach. The end page needs the last level unlocked, so that a single win gets there.
    const struct {
        int unlocked;
        const char* start;
        std::function<void(Decorator&)> leave;
        const char* page;
    } roads[] = {
        {1, "playGame_btn", tapLater("back_btn"), "selectPage"},
        {1, "playGame_btn", tapLater("menu_btn"), "startPage"},
        {1, "freeGame_btn",
         [](Decorator& player) {
             player.waitFor("done_btn");
             player.tap("done_btn");
             player.waitFor("exit_btn");
             player.tap("exit_btn");
         },
         "levelPage"},
        {lastLevel, "playGame_btn",
         [](Decorator& player) {
             player.awaitRound();
             player.copyTarget();
             player.waitUntil([&] { return player.page() == "endpage"; }, "the end page");
         },
         "endpage"},
    };
    for (const auto& [unlocked, start, leave, page] : roads) {
        SCOPED_TRACE(page);
        Decorator player(unlockedUpTo(unlocked));
        player.tap(start);
        player.wait(100);
        // Holding these nodes keeps them alive after their page is gone, so that the clock can
        // still be read and the buttons asked for their handlers.
        const auto clock = player.node("time_txt").shared_from_this();
        const auto back = player.node("back_btn").shared_from_this();
        const auto menu = player.node("menu_btn").shared_from_this();
        leave(player);
        const std::string stopped = static_cast<engine::TextField&>(*clock).text();
        // A clock left running would have changed its text within these five seconds.
        player.wait(5000);
        EXPECT_EQ(player.page(), page);
        EXPECT_FALSE(player.find("cone_mc"));
        EXPECT_EQ(static_cast<engine::TextField&>(*clock).text(), stopped);
        EXPECT_FALSE(back->listens(engine::Pointer::Click));
        EXPECT_FALSE(menu->listens(engine::Pointer::Click));
    }
}

}  // namespace
}  // namespace party
