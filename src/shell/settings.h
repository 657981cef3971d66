#pragma once

#include <string>

#include "promo/ads/ad_offer.h"

namespace shell {

using promo::AdOffer;

/// What the command line can change.
struct Settings {
    std::string dataDir;
    AdOffer ads = AdOffer::Rewarded;
    std::string publisherUrl;
    std::string siteUrl;
};

}  // namespace shell
