/*
 * Looks up three children of a view and asks for the banner on construction, then slides them in
 * and wires the two buttons when shown. The scope, services and view are held by reference and
 * must outlive it.
 */
#include "recipes/ending/end_screen.h"

namespace recipes {
namespace {

constexpr double slideMs = 1000;
constexpr double bannerX = 34;

}  // namespace

EndScreen::EndScreen(engine::Scope& scope, play::Services& services, engine::Node& view)
    : scope_(scope),
      services_(services),
      again_(view.child("again_btn")),
      more_(view.child("more_btn")),
      banner_(view.child("kivlantorMc")) {
    services_.ads.showBanner(scope_, banner_);
}

void EndScreen::show(const Places& places) {
    scope_.tween(again_, {.to = places.again, .ms = slideMs});
    scope_.tween(more_, {.to = places.more, .ms = slideMs});
    // The network's ad waits for the banner's slide to end, one second after the call.
    scope_.tween(banner_, {.x = bannerX, .ms = slideMs}, [this] { services_.ads.showNetworkInterstitial(); });
    scope_.onTap(again_, [this] { services_.pages.goTo("selectPage"); });
    services_.ads.wireMoreGames(scope_, more_);
}

}  // namespace recipes
