/*
 * Runs the interstitials, rewarded videos and banner of an ads extension and reports their course
 * through the happened signal. showAds_ is the gate they share: it falls when the device is
 * deactivated and rises on activation or when a full-screen ad closes. An interstitial is
 * preloaded, shown directly, after the loading bar or after a timed wait, and its callbacks then
 * move the curtain and load the next. Failures are emitted as FailedLoad, and those from timeOut()
 * are followed by TimerEnded.
 */
#include "promo/ads/ads_wrapper.h"

#include <utility>

#include "engine/leaves.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace promo {
namespace {

constexpr double interstitialDelayMs = 7000;
constexpr double rewardDelayMs = 2000;
constexpr int mostInterstitials = 8;
constexpr double waitTickMs = 1000;
constexpr double loadedWaitMs = 3000;

constexpr double subBannerSpace = 16;
constexpr double accentHeight = 8;
constexpr engine::Color backingColor{0x000000};
constexpr engine::Color accentColor{0xf4de28};

void log(const std::string& line) {
    engine::debugLogLine("[AdMob] " + line);
}

}  // namespace

AdMobAsV3::AdMobAsV3(engine::Stage& stage, device::Device& device, AdsExtension extension, const AdSettings& settings)
    : extension_(std::move(extension)),
      units_(settings.testEnabled ? extension_.testUnits : settings.units),
      supported_(extension_.supported()),
      curtain_(stage),
      scope_(stage) {
    if (!isSupported()) {
        log("AdMob is not supported on this platform.");
        return;
    }
    // A null pointer is how the rest of the class sees that a format is off. supported_ was
    // computed earlier and so ignores missing ids.
    if (units_.reward.empty()) extension_.rewardedVideo = nullptr;
    if (units_.banner.empty()) extension_.banner = nullptr;
    if (extension_.interstitial) {
        // Listening starts before the load, so a callback that comes during load() is not lost.
        scope_.listen(extension_.interstitial->called, [this](AdCallback callback) { onInterstitial(callback); });
        preloadInterstitial();
    }
    if (extension_.rewardedVideo) {
        scope_.listen(extension_.rewardedVideo->called, [this](AdCallback callback) { onVideo(callback); });
        loadVideo();
    }
    if (extension_.banner)
        scope_.listen(extension_.banner->called, [this](AdCallback callback) { onBanner(callback); });
    scope_.listen(device.deactivated, [this] { onDeactivate(); });
    scope_.listen(device.exiting, [this] { showAds_ = false; });
    scope_.listen(device.activated, [this] { onActivate(); });
}

void AdMobAsV3::onDeactivate() {
    showAds_ = false;
    curtain_.setHeld(true);
}

void AdMobAsV3::onActivate() {
    // Starts the settling time that settled() measures.
    lastActivateMs_ = scope_.stage().clock().now();
    showAds_ = true;
    curtain_.setHeld(false);
    // The exchange comes first, so the flag is cleared in any case. A refused request and a
    // running wait together give one timeOut(), not two.
    if (std::exchange(failsOnReturn_, false) || wait_.active()) timeOut();
}

// A request made while the player is away gets its failure on return. Several such requests share
// a single one.
bool AdMobAsV3::deferred() {
    if (!showAds_) failsOnReturn_ = true;
    return !showAds_;
}

bool AdMobAsV3::settled(double delayMs) const {
    // The delay must be exceeded: after an activation at 10000 ms, a delay of 7000 still refuses
    // at 17000.
    return showAds_ && scope_.stage().clock().now() - lastActivateMs_ > delayMs;
}

void AdMobAsV3::fail() {
    happened.emit(AdEvent::FailedLoad);
}

void AdMobAsV3::timeOut() {
    // Cancelled before the events go out, so a listener that answers them with a new load keeps
    // its new wait.
    wait_.cancel();
    fail();
    happened.emit(AdEvent::TimerEnded);
}

// Interstitials.

void AdMobAsV3::showInterstitialAd(bool displayLoadMc) {
    if (deferred()) return;
    if (!offersInterstitials()) return fail();
    // The banner goes before the attempt, even if no interstitial can then be presented.
    destroyAd();
    if (!displayLoadMc) {
        if (!presentInterstitial()) fail();
        return;
    }
    // Readiness is checked only when the bar is full, which gives a running preload that much
    // longer. On success the overlay stays up for cover() and uncover() to deal with.
    curtain_.startLoading([this] {
        if (presentInterstitial()) return;
        timeOut();
        curtain_.giveUp();
    });
}

void AdMobAsV3::loadInterstitialAd(int maxDelaySecond) {
    if (deferred()) return;
    if (!offersInterstitials() || limitReached()) return fail();
    // An ad that is ready is still held back for one tick of three seconds, which then finds it
    // loaded and shows it.
    if (isInterstitialReady()) return startWait(loadedWaitMs, 1);
    if (!extension_.interstitial->load(units_.interstitial)) return fail();
    // One tick a second makes the count seconds: with 5, an ad that is not ready by the fifth tick
    // times out.
    startWait(waitTickMs, maxDelaySecond);
}

bool AdMobAsV3::isInterstitialReady() const {
    return showAds_ && offersInterstitials() && extension_.interstitial->loaded();
}

bool AdMobAsV3::limitReached() const {
    // The eighth ad is still shown; after that nothing more is loaded.
    if (interstitialsShown_ < mostInterstitials) return false;
    log("reached Maximum Interstitial Limit");
    return true;
}

void AdMobAsV3::preloadInterstitial() {
    if (!showAds_) return;
    // The limit is reported as a failure too, so the closing of the eighth ad gives
    // ScreenDismissed and then FailedLoad.
    if (limitReached() || !extension_.interstitial->load(units_.interstitial)) fail();
}

bool AdMobAsV3::presentInterstitial() {
    if (!isInterstitialReady() || !settled(interstitialDelayMs)) return false;
    // Counted when show() is called, not when the ad reports that it opened.
    ++interstitialsShown_;
    extension_.interstitial->show();
    return true;
}

void AdMobAsV3::startWait(double periodMs, int ticks) {
    wait_.cancel();
    wait_ = scope_.every(periodMs, [this, ticks]() mutable {
        if (isInterstitialReady()) {
            // Cancelled before showing, so no further tick can ask for the ad again.
            wait_.cancel();
            showInterstitialAd();
        } else if (!showAds_) {
            // Ticks while showAds_ is false do not count down. On activation, onActivate() ends a
            // wait that is still running.
            log("timer is extended");
        } else if (--ticks <= 0) {
            timeOut();
        }
    });
}

void AdMobAsV3::onInterstitial(AdCallback callback) {
    switch (callback) {
        case AdCallback::Loaded: return log("interstitial loaded");
        case AdCallback::Error:
            // The caller goes on, so an ad that still came would take the player by surprise.
            wait_.cancel();
            fail();
            return curtain_.cancelLoading();
        case AdCallback::Opened: happened.emit(AdEvent::ScreenPresented); return curtain_.cover();
        case AdCallback::Closed:
            happened.emit(AdEvent::ScreenDismissed);
            // Must precede the preload, which returns at once while showAds_ is false.
            showAds_ = true;
            preloadInterstitial();
            return curtain_.uncover();
        case AdCallback::LeftApplication: happened.emit(AdEvent::LeaveApplication); return preloadInterstitial();
        default: return;
    }
}

// Rewarded videos.

void AdMobAsV3::showRewardAd() {
    if (deferred()) return;
    FullScreenAd* video = extension_.rewardedVideo;
    // The log line below for an existing video also covers a loaded one that was asked for within
    // two seconds of a return.
    if (video && video->loaded() && settled(rewardDelayMs)) return video->show();
    log(video ? "The rewarded video is not yet preloaded!" : "Reward Ad not supported");
    fail();
}

void AdMobAsV3::loadVideo() {
    // Needs a non-null video; the callers are the constructor's checked branch and the video's own
    // callbacks.
    if (!extension_.rewardedVideo->load(units_.reward)) fail();
}

void AdMobAsV3::onVideo(AdCallback callback) {
    switch (callback) {
        case AdCallback::Loaded: return log("rewarded video loaded");
        case AdCallback::Error: return fail();
        case AdCallback::Opened:
        case AdCallback::VideoStarted:
            happened.emit(callback == AdCallback::Opened ? AdEvent::RewardedOpened : AdEvent::RewardedStarted);
            // Reset when a video opens or starts and not when it closes, so the flag still tells
            // after closing whether the last video was rewarded.
            rewardReceived_ = false;
            return;
        case AdCallback::Reward:
            happened.emit(AdEvent::RewardedRewarded);
            rewardReceived_ = true;
            return;
        case AdCallback::LeftApplication: happened.emit(AdEvent::LeaveApplication); return loadVideo();
        case AdCallback::Closed:
            happened.emit(AdEvent::RewardedClosed);
            showAds_ = true;
            return loadVideo();
    }
}

// The banner.

void AdMobAsV3::showBanner(BannerEdge edge) {
    // Unlike the full-screen ads, a banner asked for while away is dropped without a later
    // failure.
    if (!showAds_) return;
    if (!extension_.banner) return log("[WARNING] no banner Id set in constructor!");
    // Kept for drawStripes(), which runs when the banner reports that it has loaded.
    bannerEdge_ = edge;
    extension_.banner->load(units_.banner, edge);
}

void AdMobAsV3::setVisibility(bool visible) {
    if (!extension_.banner) return;
    if (stripes_) {
        stripes_->setVisible(visible);
        stripes_->raise();
    }
    // False means there is no banner, so the stripes that would frame it are discarded.
    if (extension_.banner->setVisible(visible)) return;
    log("cant change visibility - do you have an ad loaded?");
    stripes_.discard();
}

void AdMobAsV3::destroyAd() {
    if (extension_.banner) extension_.banner->destroy();
    stripes_.discard();
    // Emitted even when there was no banner to destroy.
    happened.emit(AdEvent::DestroyBanner);
}

void AdMobAsV3::onBanner(AdCallback callback) {
    if (callback == AdCallback::Loaded) drawStripes();
    if (callback == AdCallback::Closed) stripes_.discard();
    if (callback != AdCallback::LeftApplication) return;
    happened.emit(AdEvent::LeaveApplication);
    extension_.banner->setVisible(false);
}

void AdMobAsV3::drawStripes() {
    // A banner that reports Loaded again would otherwise get a second pair of stripes.
    stripes_.discard();
    stripes_ = scope_.stage().root().make();
    const auto addStripe = [this](const char* name, double fromEdge, double height, engine::Color color) {
        // Distances run inward from the banner's edge. On a stage 600 high, a 50 high banner at
        // the bottom gets a backing of 66 at y 534, and the accent of 8 lies at 526, right above
        // it.
        const double y = bannerEdge_ == BannerEdge::Top ? fromEdge : engine::stageArea.height - fromEdge - height;
        auto& stripe = stripes_->make<engine::Box>(engine::Rect{0, y, engine::stageArea.width, height});
        stripe.setName(name);
        stripe.setColor(color);
    };
    const double backingHeight = extension_.banner->height() + subBannerSpace;
    addStripe("subBanner", 0, backingHeight, backingColor);
    addStripe("secondBanner", backingHeight, accentHeight, accentColor);
}

}  // namespace promo
