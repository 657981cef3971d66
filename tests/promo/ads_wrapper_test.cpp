/*
 * Checks which events an ad request sends and when, using ads that obey the test and a stage clock
 * moved by hand. The fixture listens to the wrapper and gathers its events; moving the clock with
 * after() hands them over and empties the list. Expectations often stop one millisecond before a
 * deadline and then cross it, which pins the moment exactly.
 */
#include "promo/ads/ads_wrapper.h"

#include <gmock/gmock.h>

#include "device/headless/headless_device.h"
#include "engine/locate.h"
#include "engine/stage.h"
#include "promo/ads/stand_ins.h"
#include "support/assets.h"
#include "support/temp_folder.h"

namespace promo {
namespace {

using enum AdEvent;
using testing::ElementsAre;
using testing::IsEmpty;

/// An ad that loads only when the test says so.
struct ScriptedAd final : FullScreenAd {
    // Accepting a load and having loaded are separate, so a request can be taken and still find no
    // ad ready.
    bool load(const std::string&) override { return acceptsLoads; }
    bool loaded() const override { return ready; }
    // Opening and closing happen within the call, so a shown ad is already over when show()
    // returns.
    void show() override {
        called.emit(AdCallback::Opened);
        called.emit(AdCallback::Closed);
    }

    bool acceptsLoads = true;
    bool ready = false;
};

class AdsWrapper : public testing::Test {
protected:
    AdsWrapper() {
        scope.listen(ads.happened, [this](AdEvent event) {
            // Left out so that the exact lists of the interstitial tests hold no banner events.
            if (event != DestroyBanner) events.push_back(event);
        });
        // Each test begins 7001 ms into the clock, and events from that time are thrown away with
        // the result.
        after(7001);
    }

    std::vector<AdEvent> after(double ms) {
        stage.clock().advance(ms);
        return std::exchange(events, {});
    }
    engine::Node* find(std::string_view path) { return engine::search(stage.root(), path); }

    support::TempFolder data;
    engine::Stage stage{support::library(), 1};
    device::HeadlessDevice device{stage, device::Folders::below(support::installFolder(), data.path())};
    ScriptedAd interstitial;
    StandInBanner banner{stage};
    AdMobAsV3 ads{stage, device, {.interstitial = &interstitial, .banner = &banner}, {.units = {.banner = "b"}}};
    std::vector<AdEvent> events;
    engine::Scope scope{stage};
};

TEST_F(AdsWrapper, TheWaitLooksOnceASecondAndGivesUpAfterItsLast) {
    ads.loadInterstitialAd(5);
    EXPECT_THAT(after(4999), IsEmpty());
    EXPECT_THAT(after(1), ElementsAre(FailedLoad, TimerEnded));

    ads.loadInterstitialAd(5);
    after(1500);
    // The ad becomes ready at 1500 ms, yet nothing may happen up to 1999 ms, because the wait
    // looks on whole seconds.
    interstitial.ready = true;
    EXPECT_THAT(after(499), IsEmpty());
    EXPECT_THAT(after(9000), ElementsAre(ScreenPresented, ScreenDismissed));
}

TEST_F(AdsWrapper, TheWaitingRequestStopsAtEightButTheDirectOneGoesOn) {
    interstitial.ready = true;
    // Although the ad is ready from the start, each waiting request shows it at 3000 ms. The ninth
    // one fails, while a direct request still shows the ad at once.
    for (int shown = 0; shown < 8; ++shown) {
        ads.loadInterstitialAd(5);
        EXPECT_THAT(after(2999), IsEmpty());
        EXPECT_THAT(after(1), testing::Contains(ScreenDismissed));
    }
    ads.loadInterstitialAd(5);
    EXPECT_THAT(after(9000), ElementsAre(FailedLoad));
    ads.showInterstitialAd();
    EXPECT_THAT(after(0), testing::Contains(ScreenDismissed));
}

TEST_F(AdsWrapper, WhatTheBackgroundInterruptsFailsOnTheReturn) {
    // The comma keeps each pair of calls in order: the first request is made before the game goes
    // to the background, the other three after it.
    const engine::Action interruptions[] = {
        [&] { ads.loadInterstitialAd(5), device.setActive(false); },
        [&] { device.setActive(false), ads.loadInterstitialAd(5); },
        [&] { device.setActive(false), ads.showInterstitialAd(true); },
        [&] { device.setActive(false), ads.showRewardAd(); },
    };
    interstitial.ready = true;
    for (const engine::Action& interrupt : interruptions) {
        interrupt();
        // Nothing is reported while the game is away, however long that lasts; the failure and the
        // end of the timer follow the return.
        EXPECT_THAT(after(20000), IsEmpty());
        device.setActive(true);
        EXPECT_THAT(after(7000), ElementsAre(FailedLoad, TimerEnded));
    }
    ads.showInterstitialAd();
    EXPECT_THAT(after(1), ElementsAre(FailedLoad));
    ads.showInterstitialAd();
    EXPECT_THAT(after(0), ElementsAre(ScreenPresented, ScreenDismissed));
}

TEST_F(AdsWrapper, AFailingServiceEndsEveryRequestAtOnce) {
    ads.showInterstitialAd(true);
    after(1000);
    // The overlay disappears with the error itself, and the lapse of the waiting time must not add
    // a second failure.
    interstitial.called.emit(AdCallback::Error);
    EXPECT_FALSE(find("loadingMessageAd"));
    EXPECT_THAT(after(9000), ElementsAre(FailedLoad));

    interstitial.acceptsLoads = false;
    ads.loadInterstitialAd(5);
    ads.showRewardAd();
    EXPECT_THAT(after(9000), ElementsAre(FailedLoad, FailedLoad));
}

TEST_F(AdsWrapper, AVideoNeedsItsUnitIdOrTheTestUnits) {
    ScriptedAd video;
    video.ready = true;
    // The reward id is given among the test units alone, so the loaded video can be shown only
    // with testEnabled. Reading the last event needs at least one to arrive without the clock
    // moving.
    for (const bool testEnabled : {false, true}) {
        AdMobAsV3 other(stage, device, {.rewardedVideo = &video, .testUnits = {.reward = "r"}},
                        {.testEnabled = testEnabled});
        scope.listen(other.happened, [this](AdEvent event) { events.push_back(event); });
        other.showRewardAd();
        EXPECT_EQ(after(0).back(), testEnabled ? RewardedClosed : FailedLoad);
    }
}

TEST_F(AdsWrapper, ABannerBringsItsStripesAndGoesBeforeAnInterstitial) {
    ads.showAdTop();
    after(1000);
    // With the banner at the top, the stripe runs from 106 to 114; with the banner at the bottom,
    // it fills 662 to 768.
    EXPECT_EQ(find("secondBanner")->bounds(), (engine::Rect{0, 106, 1280, 8}));
    ads.showAdBottom();
    after(1000);
    EXPECT_EQ(find("subBanner")->bounds(), (engine::Rect{0, 662, 1280, 106}));
    ads.setVisibility(false);
    EXPECT_FALSE(find("subBanner")->shown() || find("adView")->shown());
    ads.setVisibility(true);
    EXPECT_TRUE(engine::reachablePoint(*find("adView.close_btn")));
    ads.showInterstitialAd();
    EXPECT_FALSE(find("subBanner") || find("adView"));
}

}  // namespace
}  // namespace promo
