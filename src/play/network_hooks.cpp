/*
 * Logs the interstitial network's events, asks it to refill its caches, and mutes the sound when a
 * click leads the player away. tookSound_ records that the sound is owed, so a closing event and
 * the device's activation can both return it and the second finds nothing to do. Showing depends
 * on initialized_, which the network's first event of that kind sets.
 */
#include "play/network_hooks.h"

#include <utility>

#include "engine/log.h"

namespace play {
namespace {

using enum promo::NetworkEvent;

std::string_view debugLineOf(promo::NetworkEvent event) {
    switch (event) {
        case Initialized: return "Chartboost initialized";
        case Cached: return "[ChartBoost] Interstitial cached";
        case Clicked: return "[ChartBoost] clicked interstitial";
        case Dismissed: return "[ChartBoost] dismissed interstitial";
        case Closed: return "[ChartBoost] closed interstitial";
        case Failed: return "[ChartBoost] failed interstitial";
        case MoreAppsClicked: return "[ChartBoost] app listing clicked on more apps";
        case MoreAppsDismissed: return "[ChartBoost] dismissed more apps";
        case MoreAppsClosed: return "[ChartBoost] closed more apps";
        case MoreAppsFailed: return "[ChartBoost] failed more apps";
    }
    return {};
}

}  // namespace

NetworkHooks::NetworkHooks(engine::Stage& stage, device::Device& device, promo::InterstitialNetwork& network,
                           SoundHub& sound, Ads& ads)
    : network_(network), sound_(sound), ads_(ads), scope_(stage) {
    scope_.listen(network.happened, [this](promo::NetworkEvent event) { onEvent(event); });
    // A click can lead out of the app, so coming back to it returns the sound even before a
    // closing event is heard.
    scope_.listen(device.activated, [this] { giveSoundBack(); });
}

void NetworkHooks::showInterstitial(bool onlyIfCached) {
    // A request made before initialization is dropped, not queued, and so is one restricted to
    // cached ads when none is ready.
    if (initialized_ && (!onlyIfCached || network_.hasInterstitial())) network_.showInterstitial();
}

void NetworkHooks::onEvent(promo::NetworkEvent event) {
    engine::debugLine(debugLineOf(event));
    switch (event) {
        case Initialized:
            initialized_ = true;
            network_.cacheInterstitial();
            return network_.setAutoCache(true);
        case Cached: return;
        case Clicked:
        case MoreAppsClicked: tookSound_ = true; return sound_.activateSound(false);
        case MoreAppsClosed:
        // Leaving the app listing does three things by falling through: it caches the next
        // listing, returns the sound and clears the flag.
        case MoreAppsDismissed: network_.cacheMoreApps(); [[fallthrough]];
        case Closed: giveSoundBack(); [[fallthrough]];
        // A dismissal or a failure clears the flag but leaves the sound as it is.
        case Dismissed:
        case Failed:
        case MoreAppsFailed: ads_.chartBoostInterstitial = false;
    }
}

void NetworkHooks::giveSoundBack() {
    // Sound that was muted elsewhere stays muted, since just a click handled here sets the flag.
    if (std::exchange(tookSound_, false)) sound_.activateSound(true);
}

}  // namespace play
