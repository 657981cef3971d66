/*
 * Turns the publisher's link events into calls that take the sound away and give it back. A click
 * sets leftByLink_, and whichever comes first, the dismissal or the device's activation, clears
 * it, so one click restores the sound at most once.
 */
#include "play/publisher_hooks.h"

#include <utility>

#include "engine/log.h"

namespace play {
namespace {

void logEvent(std::string_view type) {
    engine::debugLine(std::string(" +[EVENT]:").append(type));
}

}  // namespace

PublisherHooks::PublisherHooks(engine::Stage& stage, device::Device& device, promo::Promotion& promotion,
                               SoundHub& sound, Ads& ads, std::function<bool()> resumeOn)
    : adMob_(promotion.adMob()), sound_(sound), ads_(ads), scope_(stage) {
    scope_.listen(promotion.publisher().happened, [this](promo::PublisherEvent event) {
        switch (event) {
            case promo::PublisherEvent::MoreAppsClicked: return onClicked("moreAppsClicked");
            case promo::PublisherEvent::BannerClicked: return onClicked("bannerClicked");
            case promo::PublisherEvent::MoreAppsDismissed: return onDismissed();
        }
    });
    scope_.listen(device.activated, [this, resumeOn = std::move(resumeOn)] {
        // The exchange stands first so that the mark is cleared even while the resume dialog is
        // up.
        if (std::exchange(leftByLink_, false) && !resumeOn()) sound_.activateSound(true);
    });
}

void PublisherHooks::onClicked(std::string_view eventType) {
    logEvent(eventType);
    leftByLink_ = true;
    sound_.activateSound(false);
    ads_.chartBoostInterstitial = true;
}

void PublisherHooks::onDismissed() {
    logEvent("moreAppsDismissed");
    // A dismissal with no click pending leaves the sound as it is.
    if (std::exchange(leftByLink_, false)) sound_.activateSound(true);
    adMob_.setVisibility(true);
}

}  // namespace play
