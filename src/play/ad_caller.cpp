/*
 * Sends requests to the ad services and turns their events into one continuation per request.
 * Interstitials, rewarded videos and interstitial screens go through await, which mutes the sound
 * and sets preloaderActive; the closing event or a failed load undoes both and then emits
 * requestEnded_. The ad events are heard in this object's own request_ scope but the continuation
 * belongs to the page's scope, so a page that ends loses its continuation while the sound still
 * comes back. Banners and the network's interstitial do not use await.
 */
#include "play/ad_caller.h"

#include "engine/clip.h"
#include "engine/log.h"

namespace play {
namespace {

using promo::AdEvent;

constexpr int idleFrame = 1;
constexpr int coverFrame = 3;
constexpr int screenWaitSeconds = 5;
constexpr int occasionsAnAd = 5;

}  // namespace

AdCaller::AdCaller(engine::Stage& stage, device::Device& device, promo::Promotion& promotion, SoundHub& sound,
                   std::function<bool()> resumeOn)
    : adMob_(promotion.adMob()),
      publisher_(promotion.publisher()),
      sound_(sound),
      network_(stage, device, promotion.network(), sound, *this),
      publisherHooks_(stage, device, promotion, sound, *this, std::move(resumeOn)),
      request_(stage) {}

void AdCaller::showInterstitial(engine::Scope& scope, engine::Action goOn) {
    // A request that is bound to fail would only make the music start over.
    if (!adMob_.offersInterstitials()) return goOn();
    // Listening starts before the ad is requested, so an event raised during that call is heard
    // too.
    await(scope, AdEvent::ScreenDismissed, [goOn = std::move(goOn)](bool) { goOn(); });
    adMob_.showInterstitialAd(true);
}

void AdCaller::showRewardedVideo(engine::Scope& scope, std::function<void(bool)> goOn) {
    if (!supported()) return goOn(false);
    // A failed load gives false without asking about a reward, and a closed video counts only if
    // one was received.
    await(scope, AdEvent::RewardedClosed,
          [this, goOn = std::move(goOn)](bool closed) { goOn(closed && adMob_.didReceiveReward()); });
    adMob_.showRewardAd();
}

void AdCaller::playInterstitialScreen(engine::Scope& scope, engine::Clip& screen, Cadence cadence) {
    countOccasion();
    // Occasions counted elsewhere through countOccasion weigh in here: after four of those, this
    // one is the fifth and is due.
    const bool due = cadence == Cadence::Always || admobCounter_ % occasionsAnAd == 0;
    if (!due || !adMob_.offersInterstitials()) return;
    screen.gotoAndStop(coverFrame);
    await(scope, AdEvent::ScreenDismissed, [&screen](bool) { screen.gotoAndStop(idleFrame); });
    adMob_.loadInterstitialAd(screenWaitSeconds);
}

void AdCaller::wireMoreGames(engine::Scope& scope, engine::Node& button, engine::Pointer event) {
    scope.on(button, event, [this](engine::PointerEvent& pointer) {
        engine::debugLine("btnLinkHandler called");
        pointer.stopPropagation();
        adMob_.setVisibility(false);
        publisher_.showMoreGamesApp();
    });
}

void AdCaller::showBanner(engine::Scope& scope, engine::Node& slot) {
    publisher_.show(slot, promo::BannerLayout::ofSlot(slot.localBounds()));
    scope.onEnd([this] { publisher_.hide(); });
}

void AdCaller::showDialogBanner(engine::Scope& scope, engine::Node& slot) {
    publisher_.showAbove(slot, promo::BannerLayout::ofDialog(slot.localBounds()));
    adMob_.setVisibility(false);
    scope.onEnd([this] {
        adMob_.setVisibility(true);
        publisher_.uncover();
    });
}

void AdCaller::showNetworkInterstitial(bool onlyIfCached) {
    if (!supported()) return;
    chartBoostInterstitial = true;
    adMob_.setVisibility(false);
    network_.showInterstitial(onlyIfCached);
}

void AdCaller::await(engine::Scope& scope, AdEvent closing, std::function<void(bool)> goOn) {
    sound_.activateSound(false);
    preloaderActive = true;
    continuation_.cancel();
    continuation_ = scope.listen(requestEnded_, [this, goOn = std::move(goOn)](bool closed) {
        // This comes before goOn, which may start another request; cancelling afterwards would
        // remove that request's continuation.
        continuation_.cancel();
        goOn(closed);
    });
    request_.clear();
    request_.listen(adMob_.happened, [this, closing](AdEvent event) {
        if (event != closing && event != AdEvent::FailedLoad) return;
        request_.clear();
        // The state is restored before the signal, so that an ad started by the continuation mutes
        // the sound last.
        preloaderActive = false;
        sound_.activateSound(true);
        requestEnded_.emit(event == closing);
    });
}

}  // namespace play
