#pragma once

#include "device/device.h"
#include "engine/clip.h"
#include "promo/ads/ad_offer.h"
#include "promo/ads/ads_extension.h"
#include "promo/ads/interstitial_network.h"

// The ad services of a desktop: they show the game's own artwork, and talk to nobody.

namespace promo {

/// Shows a clip above everything until its `close_btn` is clicked or the back key is pressed; the game hears no key
/// meanwhile. A clip that calls `watched` gives the reward and closes by itself.
class StandInAd final : public FullScreenAd {
public:
    StandInAd(engine::Stage& stage, device::Device& device, std::string document);

    bool load(const std::string& unitId) override;
    bool loaded() const override { return loaded_; }
    void show() override;

    /// The clip's `card` was clicked.
    engine::Signal<> clicked;

private:
    void close();

    device::Device& device_;
    std::string document_;
    bool loaded_ = false;
    engine::Handle<engine::Clip> view_;
    engine::Task loading_;
    engine::Scope scope_;
    engine::Scope whileOpen_;
};

class StandInBanner final : public BannerView {
public:
    explicit StandInBanner(engine::Stage& stage) : scope_(stage) {}

    void load(const std::string& unitId, BannerEdge edge) override;
    double height() const override { return 90; }
    bool setVisible(bool visible) override;
    void destroy() override;

private:
    void arrive(BannerEdge edge);

    engine::Handle<engine::Clip> view_;
    engine::Scope scope_;
};

class StandInAds {
public:
    StandInAds(engine::Stage& stage, device::Device& device);

    AdsExtension offering(AdOffer offer);

private:
    StandInAd interstitial_;
    StandInAd video_;
    StandInBanner banner_;
};

class StandInNetwork final : public InterstitialNetwork {
public:
    StandInNetwork(engine::Stage& stage, device::Device& device, AdOffer offer);

    void start(const std::string& appId, const std::string& signature) override;
    void cacheInterstitial() override { ad_.load({}); }
    /// It has no such page.
    void cacheMoreApps() override {}
    void setAutoCache(bool on) override { autoCache_ = on; }
    bool hasInterstitial() const override { return ad_.loaded(); }
    void showInterstitial() override;

private:
    void onAd(AdCallback callback);

    bool offered_;
    bool autoCache_ = false;
    StandInAd ad_;
    engine::Scope scope_;
};

}  // namespace promo
