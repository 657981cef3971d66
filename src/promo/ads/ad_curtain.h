#pragma once

#include "engine/node.h"
#include "engine/scope.h"

namespace promo {

/// What hides the game around an interstitial: the loading overlay before it, and the black cover below it.
class AdCurtain {
public:
    explicit AdCurtain(engine::Stage& stage) : scope_(stage) {}

    /// Puts up the overlay. `full` runs when its bar has taken three seconds of frames to fill.
    void startLoading(engine::Action full);
    /// While held, the bar stands still.
    void setHeld(bool held) { held_ = held; }
    /// Takes the overlay away at once; its bar never fills.
    void cancelLoading();
    /// Lets the overlay fade slowly, since no ad came.
    void giveUp();

    void cover();
    /// Half a second of black, and then the game fades in.
    void uncover();

private:
    void fadeOut(engine::Handle<>& layer, double delay, double ms);

    engine::Handle<> overlay_;
    engine::Handle<> cover_;
    bool held_ = false;
    engine::Task filling_;
    engine::Scope scope_;
};

}  // namespace promo
