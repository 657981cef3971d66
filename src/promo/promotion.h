#pragma once

#include <string>

#include "promo/ads/ads_wrapper.h"
#include "promo/ads/stand_ins.h"

namespace promo {

/// The ad, promotion, rating and privacy services of one run, started with the settings of the build.
class Promotion {
public:
    Promotion(engine::Stage& stage, device::Device& device, AdOffer offer);

    AdMobAsV3& adMob() { return adMob_; }
    InterstitialNetwork& network() { return network_; }

private:
    StandInAds standInAds_;
    AdMobAsV3 adMob_;
    StandInNetwork network_;
};

}  // namespace promo
