#include "promo/promotion.h"

#include "engine/log.h"
#include "promo/build_settings.h"
#include "promo/or_else.h"
#include "promo/rating/market.h"

namespace promo {
namespace {

constexpr const char* placeholderGameKey = "00000000000000000000000000000000";

const char* ratingPage() {
    const std::string market(currentMarket(build::manufacturer, build::contentName));
    engine::debugLine("there market " + market);
    return market == "amazon" ? build::amazonStoreUrl : build::storeUrl;
}

}  // namespace

Promotion::Promotion(engine::Stage& stage, device::Device& device, text::Localization& texts, const Options& options)
    : standInAds_(stage, device),
      adMob_(stage, device, standInAds_.offering(options.ads),
             {.banner = build::bannerId, .interstitial = build::interstitialId, .reward = build::rewardId}),
      publisher_(stage, device, deviceId_, orElse(options.publisherUrl, build::publisherUrl),
                 orElse(build::gameKey, placeholderGameKey)),
      network_(stage, device, options.ads),
      privacy_(stage, device, orElse(options.siteUrl, build::siteUrl)) {
    if (options.ads == AdOffer::All) {
        rating_.emplace(stage, device, texts, build::version, ratingPage());
        rateBox_.emplace(stage, device, texts, *rating_);
    }
    network_.start(build::networkAppId, build::networkSignature);
}

}  // namespace promo
