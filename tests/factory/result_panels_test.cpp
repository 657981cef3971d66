#include "factory/result_panels.h"

#include <gtest/gtest.h>

#include "engine/clip.h"
#include "support/player.h"

namespace factory {
namespace {

/// Writes "A" for each interstitial and "." for each page gone to.
struct Log final : play::Ads, play::Navigator {
    bool supported() const override { return true; }
    void showInterstitial(engine::Scope&, engine::Action goOn) override {
        text += 'A';
        goOn();
    }
    void goTo(std::string_view) override { text += '.'; }

    void showRewardedVideo(engine::Scope&, std::function<void(bool)>) override {}
    void playInterstitialScreen(engine::Scope&, engine::Clip&, Cadence) override {}
    void countOccasion() override {}
    void wireMoreGames(engine::Scope&, engine::Node&, engine::Pointer) override {}
    void showBanner(engine::Scope&, engine::Node&) override {}
    void showNetworkInterstitial(bool) override {}

    std::string text;
};

/// Plays through results, "P" for a pass and "F" for a failure, pressing each panel's button twice.
std::string adsAfter(std::string_view results) {
    support::Player player;
    player.toTitle();
    Log log;
    const play::Services& real = player.root().services();
    play::Services services{real.stage, real.device, real.sound, real.progress, log, log};
    Visit visit;
    for (const char result : results) {
        engine::Scope scope(player.stage());
        engine::Clip& page = player.stage().root().addClip("factory/pages#game");
        ResultPanels panels(scope, services, page, visit);
        result == 'P' ? panels.showPassed(1, 40, [] {}) : panels.showFailed([] {});
        player.wait(1000);
        for (int press = 0; press < 2; ++press) player.tap(result == 'P' ? "next_btn" : "try_btn");
        page.remove();
    }
    return log.text;
}

TEST(FactoryResults, InterstitialsComeAtEveryThirdNextAndFourthTryAgainOfOneCount) {
    EXPECT_EQ(adsAfter("PPPPPP"), "..A...A.");
    EXPECT_EQ(adsAfter("FFFFF"), "...A..");
    EXPECT_EQ(adsAfter("FPF"), ".A.A.");
}

}  // namespace
}  // namespace factory
