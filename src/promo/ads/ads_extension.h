#pragma once

#include <string>

#include "engine/signal.h"
#include "promo/ads/ad_settings.h"

namespace promo {

enum class AdCallback { Loaded, Error, Opened, VideoStarted, Reward, LeftApplication, Closed };

/// An interstitial or a rewarded video of the ad service. A loaded one can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// False when the call itself is refused; otherwise `Loaded` or `Error` follows.
    virtual bool load(const std::string& unitId) = 0;
    virtual bool loaded() const = 0;
    virtual void show() = 0;

    engine::Signal<AdCallback> called;
};

enum class BannerEdge { Top, Bottom };

/// The ad service's strip across the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void load(const std::string& unitId, BannerEdge edge) = 0;
    /// In stage units.
    virtual double height() const = 0;
    /// False when there is no banner to show or hide.
    virtual bool setVisible(bool visible) = 0;
    virtual void destroy() = 0;

    engine::Signal<AdCallback> called;
};

/// The formats that the device's ads extension serves; null for one that it does not.
struct AdsExtension {
    FullScreenAd* interstitial = nullptr;
    FullScreenAd* rewardedVideo = nullptr;
    BannerView* banner = nullptr;
    AdUnits testUnits;

    bool supported() const { return interstitial || rewardedVideo || banner; }
};

}  // namespace promo
