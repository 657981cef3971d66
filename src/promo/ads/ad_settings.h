#pragma once

#include <string>

namespace promo {

/// The ad service's unit ids. Without its id there is no banner, and no rewarded video.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string reward;
};

/// What the ad services know the game by on one platform.
struct AdSettings {
    AdUnits units;
    std::string networkAppId;
    std::string networkSignature;
    /// Asks for the service's test ads in place of `units`.
    bool testEnabled = false;
};

}  // namespace promo
