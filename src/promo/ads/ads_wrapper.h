#pragma once

#include "device/device.h"
#include "promo/ads/ad_curtain.h"
#include "promo/ads/ads_extension.h"

namespace promo {

enum class AdEvent {
    DestroyBanner,
    FailedLoad,
    ScreenDismissed,
    LeaveApplication,
    TimerEnded,
    ScreenPresented,
    RewardedOpened,
    RewardedStarted,
    RewardedRewarded,
    RewardedClosed,
};

/// The ads wrapper: the one object through which the game asks the ad service for ads. Every request ends in its
/// closing event or in `FailedLoad`. Nothing is shown in the background, nor just after the return from it.
class AdMobAsV3 {
public:
    /// Preloads an interstitial and a video, and the next one whenever one has closed.
    AdMobAsV3(engine::Stage& stage, device::Device& device, AdsExtension extension, const AdSettings& settings);

    bool isSupported() const { return supported_; }
    bool offersInterstitials() const { return extension_.interstitial != nullptr; }

    /// Shows the loaded interstitial, at once or after the loading overlay, however many were shown before.
    void showInterstitialAd(bool displayLoadMc = false);
    /// The waiting request: looks once a second whether an interstitial has loaded. Refused after eight shows.
    void loadInterstitialAd(int maxDelaySecond);
    bool isInterstitialReady() const;

    void showRewardAd();
    /// True from a reward until the next video opens.
    bool didReceiveReward() const { return rewardReceived_; }

    void showAdTop() { showBanner(BannerEdge::Top); }
    void showAdBottom() { showBanner(BannerEdge::Bottom); }
    void setVisibility(bool visible);
    void destroyAd();

    /// Each event comes before the wrapper's own follow-up.
    engine::Signal<AdEvent> happened;

private:
    void onDeactivate();
    void onActivate();
    /// Puts off the failure of a request that was made in the background until the app is back.
    bool deferred();
    bool settled(double delayMs) const;
    void fail();
    void timeOut();

    bool limitReached() const;
    void preloadInterstitial();
    bool presentInterstitial();
    void startWait(double periodMs, int ticks);
    void onInterstitial(AdCallback callback);
    void loadVideo();
    void onVideo(AdCallback callback);

    void showBanner(BannerEdge edge);
    void onBanner(AdCallback callback);
    void drawStripes();

    AdsExtension extension_;
    AdUnits units_;
    bool supported_;
    AdCurtain curtain_;
    int interstitialsShown_ = 0;
    double lastActivateMs_ = 0;
    bool showAds_ = true;
    bool failsOnReturn_ = false;
    bool rewardReceived_ = false;
    BannerEdge bannerEdge_ = BannerEdge::Top;
    engine::Handle<> stripes_;
    engine::Task wait_;
    engine::Scope scope_;
};

}  // namespace promo
