#pragma once

#include <functional>

#include "engine/scope.h"

namespace play {

/// All that pages and game pieces may ask of ads and promotion. Around each ad the sound is taken away and
/// given back. A continuation runs once, perhaps before the call returns, and never after its scope has ended.
class Ads {
public:
    virtual ~Ads() = default;

    virtual bool supported() const = 0;
    /// Shows an interstitial after the loading overlay, and goes on when it has closed or failed; at once
    /// where there is none to be had.
    virtual void showInterstitial(engine::Scope& scope, engine::Action goOn) = 0;
    /// For a mode's own cadence: shows one if `occasion` is a multiple of `every`, and otherwise goes on at once.
    void showInterstitialAt(int occasion, int every, engine::Scope& scope, engine::Action goOn) {
        occasion % every == 0 ? showInterstitial(scope, std::move(goOn)) : goOn();
    }
    virtual void showRewardedVideo(engine::Scope& scope, std::function<void(bool rewarded)> goOn) = 0;

    enum class Cadence { Always, EveryFifth };
    /// An occasion of a page's interstitial screen, the clip "promo/screens#interstitial". Nobody waits for it.
    virtual void playInterstitialScreen(engine::Scope& scope, engine::Clip& screen, Cadence cadence) = 0;
    /// Raises the count by which the interstitial screens go.
    virtual void countOccasion() = 0;

    /// Makes a press or a click on `button` open the more-games panel.
    virtual void wireMoreGames(engine::Scope& scope, engine::Node& button,
                               engine::Pointer event = engine::Pointer::Press) = 0;
    /// Shows the promotion banner within the bounds of `slot`, a group that holds one area, while the scope lives.
    virtual void showBanner(engine::Scope& scope, engine::Node& slot) = 0;
    /// The same for the leave dialog, which also hides the ad service's banner meanwhile. The promotion banner that
    /// the dialog covers shows again when the scope ends.
    virtual void showDialogBanner(engine::Scope& scope, engine::Node& slot) = 0;
    /// The interstitial network's ad of an end screen.
    virtual void showNetworkInterstitial(bool onlyIfCached = true) = 0;

    /// Set while the preloader or an ad runs: going to the background opens no resume dialog.
    bool preloaderActive = false;
    /// Something outside may take the player away: the next trip to the background is forgiven.
    bool chartBoostInterstitial = false;
};

}  // namespace play
