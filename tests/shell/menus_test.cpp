/*
 * Walks through the pages around the games, from the preloader and title to the mode and recipe
 * pages, the end page and the dialogs. Each test taps as a player would and then checks the page,
 * the frames on show or what the device was asked to do, such as playing music or quitting. Stored
 * progress and the ad setting are given at construction, because they decide which recipes are
 * open.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace {

using device::Key;
using support::Player;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = device::Output::Kind;

TEST(Preloader, FillsInFiveSecondsAndShowsTheTitleAfterSix) {
    Player player;
    // The 10 ms past the halfway point let the step at 2.5 s take effect. The scale is still
    // exactly 0.5, not 0.502, so the bar advances in steps.
    player.wait(2510);
    EXPECT_EQ(player.text("Loader_txt"), "50%");
    EXPECT_EQ(player.text("bar_content.loading"), "LOADING");
    EXPECT_DOUBLE_EQ(player.node("loadbar.bar").scaleX(), 0.5);
    // The waits add up: 5.91 s still shows the full bar, and 6.01 s is past the change to the
    // title.
    player.wait(3400);
    EXPECT_EQ(player.text("Loader_txt"), "100%");
    player.wait(100);
    EXPECT_EQ(player.page(), "startPage");
}

TEST(Menus, EveryModeButtonReachesItsPageWithItsMusic) {
    const struct {
        std::string button, page, music;
    } modes[] = {
        {"cooking_btn", "cookselect", "recipe2bgs"},
        {"factory_btn", "factoryPage", "factorysound"},
        {"decorat_btn", "levelPage", "decoratesound"},
        {"serving", "servingPage", "shopsound"},
    };
    for (const auto& [button, page, music] : modes) {
        // A new player for every mode, so that music and effects cannot come from the mode before.
        Player player;
        player.toMode(button);
        EXPECT_EQ(player.page(), page);
        EXPECT_THAT(player.takeEffects(), testing::IsSupersetOf({"ClipButton", "objsound"}));
        EXPECT_EQ(player.device().audio().music(), music);
    }
}

TEST(Menus, MenuMusicRunsOnFromTheTitleAndCookingAlternatesItsTracks) {
    Player player({.settings = {.ads = shell::AdOffer::Off}});
    player.toMode("cooking_btn");
    player.tap("backbtn1");
    player.tap("cooking_btn");
    // The list holds each start of a track in order. The menu track appears once before the first
    // visit, so moving on from the title does not restart it, and the second visit to cooking gets
    // the other track.
    EXPECT_THAT(player.take(Kind::Music), ElementsAre("bgSound", "recipe2bgs", "bgSound", "recipe1bgs"));
}

TEST(RecipeSelect, LetsInTheOpenRecipesAndKeepsTheLockedOnesShutWithoutAds) {
    const struct {
        // Frame 2 of a button shows an open recipe and frame 1 a locked one, whose tap must leave
        // the player on the selection page.
        std::string button, page, piece;
        int frame;
    } recipes[] = {
        {"recipe1", "newpage1", "conenew1.level1", 2},       {"recipe2", "cookselect", "", 1},
        {"recipe3", "newpage1", "conenew3.level1", 2},       {"recipe4", "cookselect", "", 1},
        {"icecream_bt", "BrowniePage", "Brownie.level1", 2}, {"cubcake_bt", "cubcakePage", "Cupcake.level1", 2},
    };
    for (const auto& [button, page, piece, frame] : recipes) {
        SCOPED_TRACE(button);
        // The stored progress names recipes 3 and 4, yet with ads off only recipe 3 is open; 1 and
        // the two bakes are open without any entry.
        Player player(
            {.settings = {.ads = shell::AdOffer::Off}, .stores = {{"levels", R"({"recipe3loc3":2,"recipe4loc4":7})"}}});
        player.toMode("cooking_btn");
        EXPECT_EQ(player.frame(button), frame);
        player.tap(button);
        player.wait(50);
        EXPECT_EQ(player.page(), page);
        EXPECT_EQ(player.piece(), piece);
    }
}

TEST(Menus, TheTitlesPrivacyLinkIsAsLargeInRussianAsInEnglish) {
    std::vector<double> sizes;
    for (const char* language : {"en", "ru"}) {
        Player player({.device = {.language = language}});
        player.toTitle();
        sizes.push_back(player.node("privacy_link").field("txt").style().size);
    }
    EXPECT_EQ(sizes.front(), sizes.back());
}

TEST(ReplayDemo, AnswersItsButtonOnlyOnceItHasEnded) {
    Player player;
    player.toTitle();
    player.waitFrames(10);
    player.tap("demo.play1");
    // The demo has run on past frame 10, so the early tap did not send it back to the start.
    EXPECT_GT(player.frame("demo"), 10);
    player.wait(4000);
    // The second tap comes while the first replay is only at frame 7. Reaching 7 again shows that
    // it started over, so after the first ending the button answers even during a replay.
    for (int replay = 0; replay < 2; ++replay) {
        player.tap("demo.play1");
        player.waitFrames(5);
        EXPECT_EQ(player.frame("demo"), 7);
    }
}

TEST(EndPage, PlayAgainLeadsToTheTitle) {
    Player player;
    // Jumps straight to the page; the wait gives its button time to come up before the tap.
    player.root().goTo("endpage");
    player.wait(3500);
    player.photograph("end_page");
    player.tap("playag_btn");
    EXPECT_EQ(player.page(), "startPage");
}

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        player.toTitle();
        // The tests use the mute button to tell whether the game below a dialog can be touched, so
        // it has to be there first.
        player.waitFor("mute_mc");
    }

    std::string music() { return player.device().audio().music(); }

    Player player;
};

TEST_F(Dialogs, BackAsksWhetherToLeaveAndCoversTheGame) {
    player.device().pressKey(Key::Search);
    EXPECT_FALSE(player.sees("leave_ui"));
    player.device().pressKey(Key::Back);
    // The second press must neither close the dialog nor stack another: the game stays covered,
    // and a single No uncovers it.
    player.device().pressKey(Key::Back);
    EXPECT_FALSE(player.canTouch("mute_mc"));
    player.tap("leave_ui.leaveui_no");
    // Without this pause the next touch could count as the second half of a double tap.
    player.wait(engine::Input::doubleTapMs);
    EXPECT_TRUE(player.canTouch("mute_mc"));
    EXPECT_THAT(player.take(Kind::Quit), IsEmpty());
    EXPECT_EQ(music(), "bgSound");

    // The menu key opens the same dialog as the back key, whereas the search key above opens
    // nothing.
    player.device().pressKey(Key::Menu);
    player.tap("leave_ui.leaveui_yes");
    EXPECT_EQ(player.take(Kind::Quit).size(), 1U);
}

TEST_F(Dialogs, TheBackgroundTakesTheSoundUntilTheResumeDialogIsTapped) {
    std::vector<std::string_view> events;
    // Declared after events, so it is destroyed first and the listener is gone before the vector
    // it writes to.
    engine::Scope scope(player.stage());
    scope.listen(player.root().leaveUi().dispatched, [&](std::string_view type) { events.push_back(type); });
    player.device().pressKey(Key::Back);
    player.visitBackground();
    EXPECT_FALSE(player.sees("leave_ui"));
    EXPECT_EQ(music(), "");
    player.photograph("resume");
    // A corner of the stage is enough, since the resume dialog closes on a tap away from its
    // middle too.
    player.tap(engine::Point{100, 100});
    EXPECT_FALSE(player.sees("resume_ui"));
    EXPECT_EQ(music(), "bgSound");
    // The resume dialog takes over from the leave dialog, which sends no closing event of its own.
    EXPECT_THAT(events, testing::ElementsAre("LEAVEUI_LEAVE_OPEN", "LEAVEUI_RESUME_OPEN", "LEAVEUI_RESUME_CLOSE"));
}

TEST_F(Dialogs, NoResumeDialogDuringThePreloaderNorForOneTripThatAnAdCaused) {
    // The mark left by an ad excuses one trip only: the first visit uses it up, and the second
    // brings the dialog.
    player.root().services().ads.chartBoostInterstitial = true;
    player.visitBackground();
    EXPECT_FALSE(player.sees("resume_ui"));
    player.visitBackground();
    EXPECT_TRUE(player.sees("resume_ui"));

    player.restart();
    // Four seconds after the restart is still within the preloader, which gives way to the title
    // after six.
    player.wait(4000);
    player.visitBackground();
    EXPECT_FALSE(player.sees("resume_ui"));
}

}  // namespace
