#pragma once

#include "device/device.h"
#include "play/ads.h"
#include "play/sound_hub.h"
#include "promo/ads/interstitial_network.h"

namespace play {

/// What the game does about the interstitial network. Its ad leaves the sound alone; only a tap on it takes the
/// sound away, until the ad closes or the player is back.
class NetworkHooks {
public:
    NetworkHooks(engine::Stage& stage, device::Device& device, promo::InterstitialNetwork& network, SoundHub& sound,
                 Ads& ads);

    /// Shows nothing until the network has reported itself.
    void showInterstitial(bool onlyIfCached);

private:
    void onEvent(promo::NetworkEvent event);
    void giveSoundBack();

    promo::InterstitialNetwork& network_;
    SoundHub& sound_;
    Ads& ads_;
    bool initialized_ = false;
    bool tookSound_ = false;
    engine::Scope scope_;
};

}  // namespace play
