#include "promo/promotion.h"

#include "promo/build_settings.h"

namespace promo {

Promotion::Promotion(engine::Stage& stage, device::Device& device, AdOffer offer)
    : standInAds_(stage, device),
      adMob_(stage, device, standInAds_.offering(offer),
             {.banner = build::bannerId, .interstitial = build::interstitialId, .reward = build::rewardId}),
      network_(stage, device, offer) {
    network_.start(build::networkAppId, build::networkSignature);
}

}  // namespace promo
