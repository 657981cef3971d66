#pragma once

#include <string>

#include "engine/signal.h"

namespace promo {

enum class NetworkEvent {
    Initialized,
    Cached,
    Clicked,
    Dismissed,
    Closed,
    Failed,
    MoreAppsClicked,
    MoreAppsDismissed,
    MoreAppsClosed,
    MoreAppsFailed,
};

/// The client of the second ad network, whose interstitial the end screens show.
class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;

    /// `Initialized` follows, unless the network does not serve this device.
    virtual void start(const std::string& appId, const std::string& signature) = 0;
    virtual void cacheInterstitial() = 0;
    virtual void cacheMoreApps() = 0;
    /// Caches the next interstitial whenever one has closed.
    virtual void setAutoCache(bool on) = 0;
    virtual bool hasInterstitial() const = 0;
    /// Ends in `Closed` or `Failed`.
    virtual void showInterstitial() = 0;

    engine::Signal<NetworkEvent> happened;
};

}  // namespace promo
