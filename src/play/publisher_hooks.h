#pragma once

#include <functional>

#include "play/ads.h"
#include "play/sound_hub.h"
#include "promo/promotion.h"

namespace play {

/// What the game does when one of the publisher's links leads to a store: the sound is away until the player is
/// back, and the trip opens no resume dialog.
class PublisherHooks {
public:
    /// `resumeOn` tells whether the resume dialog is up, which then gives the sound back itself.
    PublisherHooks(engine::Stage& stage, device::Device& device, promo::Promotion& promotion, SoundHub& sound, Ads& ads,
                   std::function<bool()> resumeOn);

private:
    void onClicked(std::string_view eventType);
    void onDismissed();

    promo::AdMobAsV3& adMob_;
    SoundHub& sound_;
    Ads& ads_;
    bool leftByLink_ = false;
    engine::Scope scope_;
};

}  // namespace play
