#include <gmock/gmock.h>

#include "support/player.h"

namespace {

using support::Player;
using testing::ElementsAre;

const support::Setup allAds{.settings = {.ads = shell::AdOffer::All}};

std::string music(Player& player) {
    return player.device().audio().music();
}

// The close button may take seconds to appear, hence the long limit. Silence before the tap and
// music right after it are checked here, so each caller tests the sound too.
void closeAd(Player& player) {
    player.waitFor("ad.close_btn", 6000);
    EXPECT_EQ(music(player), "");
    player.tap("ad.close_btn");
    EXPECT_NE(music(player), "");
}

/// Past the title's interstitial.
void toModeSelect(Player& player) {
    player.toTitle();
    player.tap("play_btn");
    closeAd(player);
    // Waits out the overlay that outlasts the ad; the test of the overlay finds it gone after the
    // same 2100 ms.
    player.wait(2100);
}

void toRecipe(Player& player, std::string_view button) {
    player.tap("cooking_btn");
    player.waitFor(button);
    player.tap(button);
}

TEST(RewardedVideo, UnlocksForGoodOnlyWhenWatchedToItsEnd) {
    Player player;
    player.toMode("cooking_btn");
    EXPECT_THAT(player.take(device::Output::Kind::Music), ElementsAre("bgSound", "recipe2bgs"));
    player.tap("recipe3");
    // Closed at 4500 ms, with 1 left on the countdown, the video earns nothing. The further 6000
    // ms show that no reward arrives late either.
    player.wait(4500);
    EXPECT_EQ(player.text("countdown"), "1");
    closeAd(player);
    player.wait(6000);
    EXPECT_EQ(player.page(), "cookselect");

    player.tap("recipe3");
    // Time in the background does not count: 2000 ms watched plus 10000 ms away leaves the recipe
    // locked, and 3100 ms more in front ends the video.
    player.wait(2000);
    player.visitBackground(10000);
    EXPECT_FALSE(player.sees("resume_ui"));
    EXPECT_EQ(player.page(), "cookselect");
    player.wait(3100);
    EXPECT_EQ(player.piece(), "conenew3.level1");
    EXPECT_NE(music(player), "");

    // The reward for recipe3 survives the restart and opens it without a video, while recipe2
    // still shows its first frame.
    player.restart();
    player.toMode("cooking_btn");
    EXPECT_EQ(player.frame("recipe2"), 1);
    player.tap("recipe3");
    EXPECT_EQ(player.page(), "newpage1");
}

TEST(RewardedVideo, OneThatFailsAfterAnEarlierRewardUnlocksNothing) {
    Player player;
    player.toMode("cooking_btn");
    player.tap("recipe2");
    player.wait(6000);
    player.root().goTo("cookselect");
    // No video appears for the tap right after the return, and the reward already earned with
    // recipe2 must not open recipe4. After 2100 ms the same tap brings an ad.
    player.visitBackground();
    player.tap("resume_ui");
    player.tap("recipe4");
    EXPECT_FALSE(player.sees("ad"));
    EXPECT_EQ(player.page(), "cookselect");
    EXPECT_NE(music(player), "");
    player.wait(2100);
    player.tap("recipe4");
    EXPECT_TRUE(player.sees("ad"));
}

TEST(StandInAds, BackClosesTheAdAndReachesNothingOfTheGame) {
    Player viewer;
    viewer.toMode("cooking_btn");
    viewer.tap("recipe2");
    viewer.wait(1000);
    // The ad takes the back key for itself, so the leave dialog stays away. Waiting past the
    // length of the video shows that the early end earned nothing.
    viewer.device().pressKey(device::Key::Back);
    EXPECT_FALSE(viewer.sees("ad") || viewer.sees("leaveui"));
    viewer.wait(6000);
    EXPECT_EQ(viewer.page(), "cookselect");
    EXPECT_NE(music(viewer), "");

    Player player(allAds);
    player.toTitle();
    player.tap("play_btn");
    player.waitFor("ad.close_btn", 6000);
    // The menu key is swallowed and the ad stays; the back key closes it, and the game goes on to
    // the page that play leads to.
    player.device().pressKey(device::Key::Menu);
    EXPECT_TRUE(player.sees("ad"));
    player.device().pressKey(device::Key::Back);
    EXPECT_FALSE(player.sees("ad") || player.sees("leaveui"));
    EXPECT_EQ(player.page(), "selectPage");
}

TEST(RewardedVideo, WithAdsOffALockedRecipeStaysLockedAndTheMusicPlaysOn) {
    Player player({.settings = {.ads = shell::AdOffer::Off}});
    player.toMode("cooking_btn");
    // Empties the record, so the check at the end sees just what the tap on the locked recipe
    // caused.
    player.take(device::Output::Kind::Music);
    player.tap("recipe2");
    player.wait(6000);
    EXPECT_EQ(player.page(), "cookselect");
    EXPECT_THAT(player.take(device::Output::Kind::Music), testing::IsEmpty());
}

TEST(Interstitial, OnlyTheFirstPlayOfARunShowsOneAfterTheOverlay) {
    Player player(allAds);
    player.toTitle();
    player.tap("play_btn");
    // After 36 frames the bar stands at half, and the button beneath the overlay is out of reach.
    player.waitFrames(36);
    EXPECT_DOUBLE_EQ(player.node("loadingMessageAd.progress_bar.bar").scaleX(), 0.5);
    EXPECT_FALSE(player.canTouch("play_btn"));
    closeAd(player);
    EXPECT_EQ(player.page(), "selectPage");
    player.wait(2100);
    EXPECT_FALSE(player.find("loadingMessageAd") || player.find("transitionRec"));

    player.root().goTo("startPage");
    player.tap("play_btn");
    EXPECT_EQ(player.page(), "selectPage");
}

TEST(Interstitial, TheOverlayRestsInTheBackgroundAndThenGivesUp) {
    Player player(allAds);
    player.toTitle();
    player.tap("play_btn");
    // The bar does not move during 20 seconds in the background. Once back, the overlay needs
    // about three seconds to give up, and no ad may follow late.
    player.visitBackground(20000);
    EXPECT_EQ(player.node("progress_bar.bar").scaleX(), 0);
    EXPECT_FALSE(player.sees("resume_ui"));
    player.wait(3100);
    EXPECT_EQ(player.page(), "selectPage");
    EXPECT_EQ(music(player), "bgSound");
    player.wait(2500);
    EXPECT_FALSE(player.find("ad") || player.find("loadingMessageAd"));
}

TEST(Interstitial, ARecipeCoversItsPageForOneAndEndsWithTheNetworksAd) {
    Player player(allAds);
    toModeSelect(player);
    toRecipe(player, "cubcake_bt");
    // Skips step by step until the cover appears, so the test does not depend on how many steps
    // come before it.
    while (!player.sees("screen_remove_mc")) {
        player.waitFor("skipcook");
        player.tap("skipcook");
        player.wait(2800);
    }
    player.photograph("cover");
    closeAd(player);
    EXPECT_FALSE(player.sees("screen_remove_mc"));
    EXPECT_EQ(player.piece(), "Cupcake.level5");

    play::Ads& ads = player.root().services().ads;
    player.wait(2100);
    // This ad leaves the music on until its card is tapped; from then on closeAd expects silence.
    // The resume dialog at the end shows that no ad is still taken to be up.
    ads.showNetworkInterstitial();
    player.photograph("network");
    EXPECT_NE(music(player), "");
    player.tap("ad.card");
    closeAd(player);
    player.visitBackground();
    EXPECT_TRUE(player.sees("resume_ui"));
}

TEST(Interstitial, ScreensGoByTheirCadenceAndGiveTheSoundBackThoughThePageHasGone) {
    Player player(allAds);
    toModeSelect(player);
    play::Ads& ads = player.root().services().ads;
    engine::Scope page(player.stage());
    engine::Clip& screen = player.stage().root().addClip("promo/screens#interstitial");
    // This call is the first occasion and the loop makes the second to the fifth. The screen stays
    // on frame 1 until the fifth, which moves it to frame 3.
    ads.countOccasion();
    for (int occasion = 2; occasion <= 5; ++occasion) {
        ads.playInterstitialScreen(page, screen, play::Ads::Cadence::EveryFifth);
        EXPECT_EQ(screen.frame(), occasion == 5 ? 3 : 1);
    }
    // The page's scope and the screen go while the ad is still up, so giving the music back must
    // not depend on either.
    page.close();
    screen.remove();
    closeAd(player);
    EXPECT_FALSE(ads.preloaderActive);
}

TEST(RatePrompt, ComesFromTheSecondLaunchUntilItIsAnswered) {
    // The back key puts it off, and reaches nothing of the game.
    for (const std::string answer : {"rate_btn", "later_btn", "never_btn", "back"}) {
        SCOPED_TRACE(answer);
        Player player({.settings = allAds.settings, .device = {.language = "de"}});
        player.toTitle();
        // Coming back to the title within one launch does not count as a second launch; only the
        // restart brings the prompt.
        player.root().goTo("startPage");
        EXPECT_FALSE(player.sees("rateBox"));
        player.restart();
        player.toTitle();
        EXPECT_EQ(player.text("rateBox.title"), "Bewerte uns");
        player.photograph("rate");
        answer == "back" ? player.device().pressKey(device::Key::Back) : player.tap(answer);
        EXPECT_FALSE(player.sees("rateBox") || player.sees("leaveui"));
        // A third launch follows at once, so even an answer that merely puts the prompt off has to
        // keep it away here.
        player.restart();
        player.toTitle();
        EXPECT_FALSE(player.sees("rateBox"));
    }
}

TEST(RatePrompt, ReturnsADayAfterItWasPutOffButOnlyWithAllAds) {
    for (const auto offer : {shell::AdOffer::All, shell::AdOffer::Rewarded, shell::AdOffer::Off}) {
        // The stored record stands in for earlier launches, so one start is enough to decide, and
        // the ad offer is the sole difference between the three rounds.
        Player player(
            {.settings = {.ads = offer}, .stores = {{"rating", R"({"launches":5,"events":5,"putOff":1e9})"}}});
        player.toTitle();
        EXPECT_EQ(player.sees("rateBox"), offer == shell::AdOffer::All);
    }
}

}  // namespace
