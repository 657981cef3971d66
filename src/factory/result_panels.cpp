/*
 * Slides a result panel in and, once it has arrived, runs the caller's action and then wires the
 * button that leads on. A tap on that button counts an ad occasion in the shared `visit_` and may
 * bring an interstitial before the page changes. The last level skips both and moves on by a
 * timer.
 */
#include "factory/result_panels.h"

#include "engine/clip.h"
#include "engine/text_field.h"
#include "factory/levels.h"

namespace factory {

struct ResultPanels::Exit {
    const char* button;
    const char* page;
    /// An interstitial comes first when the count of occasions is a multiple of this.
    int adEvery;
};

namespace {

constexpr double passedY = -630;
constexpr double failedY = 301;
constexpr double resultSlideMs = 1000;
constexpr double endPageDelayMs = 2000;

}  // namespace

void ResultPanels::showPassed(int level, int cash, engine::Action arrived) {
    engine::Node& panel = page_.child("levelup_mc");
    panel.clip("cong_btn").gotoAndStop(level);
    panel.field("lsc_txt").setText(std::to_string(cash));
    if (level == lastLevel) {
        visit_.finished = true;
        panel.child("next_btn").hide();
        panel.child("more_btn").hide();
        slideIn(panel, passedY, {});
        // The delay runs from the start of the slide, so the panel rests for about one second
        // after its 1000 ms slide.
        scope_.after(endPageDelayMs, [this] { services_.pages.goTo("lev"); });
        return;
    }
    // A passed level counts twice, here and at the tap. A count of 1 goes to 2 and then to 3, a
    // multiple of 3, so an ad is due.
    ++visit_.adOccasions;
    slideIn(panel, passedY, [this, &panel, arrived = std::move(arrived)] {
        arrived();
        offer(panel, {.button = "next_btn", .page = "lev", .adEvery = 3});
    });
}

void ResultPanels::showFailed(engine::Action arrived) {
    engine::Node& panel = page_.child("try_mc");
    slideIn(panel, failedY, [this, &panel, arrived = std::move(arrived)] {
        arrived();
        offer(panel, {.button = "try_btn", .page = "refresh", .adEvery = 4});
    });
}

void ResultPanels::slideIn(engine::Node& panel, double y, engine::Action arrived) {
    page_.child("result_veil").show();
    services_.ads.wireMoreGames(scope_, panel.child("more_btn"));
    scope_.tween(panel, {.y = y, .ms = resultSlideMs}, std::move(arrived));
}

void ResultPanels::offer(engine::Node& panel, const Exit& exit) {
    // `exit` is captured by value because the caller's temporary is gone before the tap.
    scope_.onTap(panel.child(exit.button), [this, exit] {
        services_.ads.showInterstitialAt(++visit_.adOccasions, exit.adEvery, scope_,
                                         [this, exit] { services_.pages.goTo(exit.page); });
    });
}

}  // namespace factory
