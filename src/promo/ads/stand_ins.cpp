/*
 * Plays full-screen ads, a banner and an interstitial network with timers and clips alone. A load
 * starts a 300 ms timer whose end reports `Loaded`; showing an ad reports `Opened` and puts its
 * clip up, and closing takes the clip down and reports `Closed`. The network owns one such ad and
 * turns its callbacks into network events, so both kinds of service run through the same code.
 */
#include "promo/ads/stand_ins.h"

#include <utility>

#include "engine/stage.h"
#include "promo/device_dialog.h"

namespace promo {
namespace {

constexpr double loadMs = 300;

}  // namespace

StandInAd::StandInAd(engine::Stage& stage, device::Device& device, std::string document)
    : device_(device), document_(std::move(document)), scope_(stage), whileOpen_(scope_) {}

bool StandInAd::load(const std::string&) {
    // An ad that is loaded or on its way starts no second timer, so repeated calls still lead to
    // one `Loaded`.
    if (loaded_ || loading_.active()) return true;
    loading_ = scope_.after(loadMs, [this] {
        loaded_ = true;
        called.emit(AdCallback::Loaded);
    });
    return true;
}

void StandInAd::show() {
    // Spent before `Opened` goes out, so a listener that asks for the next ad at once is not
    // turned away by `load`.
    loaded_ = false;
    if (view_) return;
    // Whatever the game puts up on hearing this stays below the ad.
    called.emit(AdCallback::Opened);
    view_ = scope_.stage().root().addClip(document_);
    view_->setName("ad");
    whileOpen_.onClick(view_->child("close_btn"), [this] { close(); });
    whileOpen_.onClick(view_->child("card"), [this] { clicked.emit(); });
    takeTheKeys(whileOpen_, device_, [this] { close(); });
    whileOpen_.listen(device_.deactivated, [this] { view_->setFrozen(true); });
    whileOpen_.listen(device_.activated, [this] { view_->setFrozen(false); });
    whileOpen_.onCall(*view_, "started", [this] { called.emit(AdCallback::VideoStarted); });
    // `close` reports `Closed`, so the reward is heard first.
    whileOpen_.onCall(*view_, "watched", [this] {
        called.emit(AdCallback::Reward);
        close();
    });
}

void StandInAd::close() {
    // `Closed` goes out last: a listener that shows another ad from there finds `view_` empty and
    // the old listeners gone.
    whileOpen_.clear();
    view_.discard();
    called.emit(AdCallback::Closed);
}

void StandInBanner::load(const std::string&, BannerEdge edge) {
    // Clearing the scope also drops a timer still running, so of two quick loads only the later
    // banner arrives.
    destroy();
    scope_.after(loadMs, [this, edge] { arrive(edge); });
}

void StandInBanner::arrive(BannerEdge edge) {
    view_ = scope_.stage().root().addClip("promo/ads#banner");
    view_->setName("adView");
    view_->setY(edge == BannerEdge::Top ? 0 : engine::stageArea.height - height());
    scope_.onClick(view_->child("close_btn"), [this] {
        destroy();
        called.emit(AdCallback::Closed);
    });
    called.emit(AdCallback::Loaded);
    // If a listener destroyed the banner on hearing `Loaded`, the view is gone by now and this
    // does nothing.
    setVisible(true);
}

bool StandInBanner::setVisible(bool visible) {
    if (!view_) return false;
    view_->setVisible(visible);
    view_->raise();
    return true;
}

void StandInBanner::destroy() {
    scope_.clear();
    view_.discard();
}

StandInAds::StandInAds(engine::Stage& stage, device::Device& device)
    : interstitial_(stage, device, "promo/ads#interstitial"),
      video_(stage, device, "promo/ads#video"),
      banner_(stage) {}

AdsExtension StandInAds::offering(AdOffer offer) {
    // The pointers handed out below lead into this object, which must outlive whoever uses the
    // extension.
    if (offer == AdOffer::Off) return {};
    const AdUnits testUnits{.banner = "test/banner", .interstitial = "test/interstitial", .reward = "test/reward"};
    if (offer == AdOffer::Rewarded) return {.rewardedVideo = &video_, .testUnits = testUnits};
    return {.interstitial = &interstitial_, .rewardedVideo = &video_, .banner = &banner_, .testUnits = testUnits};
}

StandInNetwork::StandInNetwork(engine::Stage& stage, device::Device& device, AdOffer offer)
    : offered_(offer == AdOffer::All), ad_(stage, device, "promo/ads#network_interstitial"), scope_(stage) {
    scope_.listen(ad_.called, [this](AdCallback callback) { onAd(callback); });
    scope_.listen(ad_.clicked, [this] { happened.emit(NetworkEvent::Clicked); });
}

void StandInNetwork::start(const std::string&, const std::string&) {
    if (offered_) scope_.after(loadMs, [this] { happened.emit(NetworkEvent::Initialized); });
}

void StandInNetwork::showInterstitial() {
    // With nothing cached, the request still ends in an event.
    if (!ad_.loaded()) return happened.emit(NetworkEvent::Failed);
    ad_.show();
}

void StandInNetwork::onAd(AdCallback callback) {
    if (callback == AdCallback::Loaded) happened.emit(NetworkEvent::Cached);
    if (callback != AdCallback::Closed) return;
    happened.emit(NetworkEvent::Dismissed);
    happened.emit(NetworkEvent::Closed);
    // The next load begins after `Closed` has been heard, and its `Cached` follows 300 ms later.
    if (autoCache_) cacheInterstitial();
}

}  // namespace promo
