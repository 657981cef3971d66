#pragma once

#include <optional>
#include <string>

#include "promo/ads/ads_wrapper.h"
#include "promo/ads/stand_ins.h"
#include "promo/privacy/privacy_policy.h"
#include "promo/publisher/publisher.h"
#include "promo/rating/rate_box.h"
#include "promo/rating/stand_in_rating.h"

namespace promo {

/// The ad, promotion, rating and privacy services of one run, started with the settings of the build.
class Promotion {
public:
    struct Options {
        AdOffer ads = AdOffer::Rewarded;
        /// Each of these takes the place of the build's setting, unless it is empty.
        std::string publisherUrl;
        std::string siteUrl;
    };

    Promotion(engine::Stage& stage, device::Device& device, text::Localization& texts, const Options& options);

    AdMobAsV3& adMob() { return adMob_; }
    InterstitialNetwork& network() { return network_; }
    KivLantor& publisher() { return publisher_; }
    PrivacyPolicy& privacy() { return privacy_; }
    /// Null on a device that offers no rate prompt.
    RateBoxExample* rateBox() { return rateBox_ ? &*rateBox_ : nullptr; }

private:
    StandInAds standInAds_;
    AdMobAsV3 adMob_;
    RandomDeviceId deviceId_;
    KivLantor publisher_;
    std::optional<StandInRating> rating_;
    std::optional<RateBoxExample> rateBox_;
    StandInNetwork network_;
    PrivacyPolicy privacy_;
};

}  // namespace promo
