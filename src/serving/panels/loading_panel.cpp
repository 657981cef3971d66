/*
 * Slides in a panel, runs its bar for a fixed time, then swaps the bar for a Play button.
 */
#include "serving/panels/loading_panel.h"

namespace serving {
namespace {

constexpr engine::Tween loadingArrival{.to = engine::Point{609.6, 379.45}, .ms = 2000};
constexpr int firstHoppingFrame = 3;
constexpr double loadingMs = 3000;
constexpr int fullBarFrame = 40;

}  // namespace

void showLoadingPanel(const Shop& shop, engine::Scope& scope, engine::Action goOn) {
    engine::Node& panel = shop.view.child("loading1");
    shop.muteButton.setAlpha(0);
    // The day is over: what no longer answers looks asleep until Play.
    shop.view.child("loading_veil").show();
    // Starts the bar late enough for its 40 frames to end at 3000 ms. If a frame took 50 ms, it
    // would start at 1000.
    scope.after(loadingMs - fullBarFrame * engine::frameMs, [&panel] { panel.clip("lo.lods").play(); });
    scope.tween(panel, loadingArrival, [&panel] { panel.clip("loadt").gotoAndPlay(firstHoppingFrame); });
    scope.after(loadingMs, [&panel] {
        // Sets the bar to full even if its frames have lagged behind the timer.
        panel.clip("lo.lods").gotoAndStop(fullBarFrame);
        panel.clip("loadt").stop();
        panel.child("loadt").hide();
        panel.child("lo").hide();
        panel.child("play1_bt").show();
    });
    scope.onTap(panel.child("play1_bt"), std::move(goOn));
}

}  // namespace serving
