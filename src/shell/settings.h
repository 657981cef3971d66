#pragma once

#include <string>

namespace shell {

enum class AdOffer { Rewarded, All, Off };

/// What the command line can change.
struct Settings {
    std::string dataDir;
    AdOffer ads = AdOffer::Rewarded;
    std::string publisherUrl;
    std::string siteUrl;
};

}  // namespace shell
