#pragma once

#include "play/ads.h"
#include "play/network_hooks.h"
#include "play/publisher_hooks.h"
#include "play/sound_hub.h"
#include "promo/promotion.h"

namespace play {

/// The game's side of ads and promotion. It makes one request at a time, and gives the sound back at its end even
/// when the page that asked has gone.
class AdCaller final : public Ads {
public:
    /// `resumeOn` tells whether the resume dialog is up.
    AdCaller(engine::Stage& stage, device::Device& device, promo::Promotion& promotion, SoundHub& sound,
             std::function<bool()> resumeOn);

    bool supported() const override { return adMob_.isSupported(); }
    void showInterstitial(engine::Scope& scope, engine::Action goOn) override;
    void showRewardedVideo(engine::Scope& scope, std::function<void(bool rewarded)> goOn) override;
    void playInterstitialScreen(engine::Scope& scope, engine::Clip& screen, Cadence cadence) override;
    void countOccasion() override { ++admobCounter_; }
    void wireMoreGames(engine::Scope& scope, engine::Node& button, engine::Pointer event) override;
    void showBanner(engine::Scope& scope, engine::Node& slot) override;
    void showDialogBanner(engine::Scope& scope, engine::Node& slot) override;
    void showNetworkInterstitial(bool onlyIfCached) override;

private:
    /// Comes before a request. `goOn` learns whether it ended in `closing` and not in a failure.
    void await(engine::Scope& scope, promo::AdEvent closing, std::function<void(bool closed)> goOn);

    promo::AdMobAsV3& adMob_;
    promo::KivLantor& publisher_;
    SoundHub& sound_;
    NetworkHooks network_;
    PublisherHooks publisherHooks_;
    int admobCounter_ = 0;
    engine::Signal<bool> requestEnded_;
    engine::Task continuation_;
    engine::Scope request_;
};

}  // namespace play
