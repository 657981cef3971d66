/*
 * Builds the ad, publisher, rating and privacy services from the build's settings and the given
 * options. The order of the members matters, because later services use earlier ones: adMob_ needs
 * standInAds_, publisher_ needs deviceId_ and rateBox_ needs rating_. The ad network is started
 * last, when all members exist.
 */
#include "promo/promotion.h"

#include "engine/log.h"
#include "promo/build_settings.h"
#include "promo/or_else.h"
#include "promo/rating/market.h"

namespace promo {
namespace {

constexpr const char* placeholderGameKey = "00000000000000000000000000000000";

bool builtFor(std::string_view platform) {
    return std::string_view(build::manufacturer).find(platform) != std::string_view::npos;
}

// iOS uses one id for both banner and interstitial and sets no reward unit. Any build whose
// manufacturer text lacks "iOS" gets the Android set.
AdSettings adSettings() {
    const AdSettings ios{.units = {.banner = build::iosAdId, .interstitial = build::iosAdId},
                         .networkAppId = build::iosNetworkAppId,
                         .networkSignature = build::iosNetworkSignature};
    const AdSettings android{.units = {.banner = build::androidBannerId,
                                       .interstitial = build::androidInterstitialId,
                                       .reward = build::androidRewardId},
                             .networkAppId = build::androidNetworkAppId,
                             .networkSignature = build::androidNetworkSignature};
    AdSettings settings = builtFor("iOS") ? ios : android;
    const auto& [banner, interstitial, reward] = settings.units;
    // Test mode is on only if all three ids are empty; a single filled one turns it off.
    settings.testEnabled = banner.empty() && interstitial.empty() && reward.empty();
    return settings;
}

const char* ratingPage() {
    const std::string market(currentMarket(build::manufacturer, build::contentName));
    engine::debugLine("there market " + market);
    return market == "amazon" ? build::amazonStoreUrl : build::storeUrl;
}

}  // namespace

Promotion::Promotion(engine::Stage& stage, device::Device& device, text::Localization& texts, const Options& options)
    : standInAds_(stage, device),
      adMob_(stage, device, standInAds_.offering(options.ads), adSettings()),
      publisher_(stage, device, deviceId_, orElse(options.publisherUrl, build::publisherUrl),
                 orElse(build::gameKey, placeholderGameKey)),
      network_(stage, device, options.ads),
      privacy_(stage, device, orElse(options.siteUrl, build::siteUrl)) {
    // Any other offer leaves both optionals empty, so rateBox() returns null.
    if (options.ads == AdOffer::All) {
        rating_.emplace(stage, device, texts, build::version, ratingPage());
        rateBox_.emplace(stage, device, texts, *rating_);
        builtFor("Android") ? engine::debugLine("[rating] android enabled") : rateBox_->enableInlineStoreView();
    }
    const AdSettings ads = adSettings();
    network_.start(ads.networkAppId, ads.networkSignature);
}

}  // namespace promo
