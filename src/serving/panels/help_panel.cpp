/*
 * Slides in a panel of demos and plays one at a time. `playDemo` hides the buttons and sets
 * `demoPlaying_`; the panel's "demoEnded" call clears it and brings the buttons back. Closing the
 * panel doesn't stop a demo, so the flag can still be set at the next `open`.
 */
#include "serving/panels/help_panel.h"

#include "serving/motion.h"

namespace serving {
namespace {

constexpr engine::Tween helpArrival{.to = engine::Point{605.2, 387.4}, .ms = 2000};
constexpr engine::Tween departure{.to = engine::Point{-1315, 383.55}, .ms = 1000};
constexpr engine::Transition buttonWipe = wipeIn(1000, engine::Anchor::Left);

constexpr int basicDemos = 2;
constexpr int allDemos = 4;
constexpr int firstDemoFrame = 3;

}  // namespace

// Counts two basic demos, one more for sauces and one for the tray: sauces without a tray make 2 +
// 1 + 0 = 3.
HelpPanel::HelpPanel(const Shop& shop, engine::Scope& parent)
    : shop_(shop),
      scope_(parent),
      panel_(shop.view.clip("ins2")),
      demos_(basicDemos + int{shop.level.sauces > 0} + int{shop.level.trayHoles > 0}) {
    // All four buttons are wired and can be hidden, but `showButtons` shows only the first
    // `demos_`.
    for (int number = 1; number <= allDemos; ++number) {
        buttons_.push_back(&panel_.child(engine::numbered("play", number) + "_bt"));
        scope_.onPress(*buttons_.back(), [this, number] { playDemo(number); });
    }
    scope_.onCall(panel_, "demoEnded", [this] {
        demoPlaying_ = false;
        showNewestDemo();
        showButtons();
    });
}

void HelpPanel::open(engine::Action closed) {
    shop_.view.child("stop_mc").show();
    hideButtons();
    // Another frame would take away a demo that still runs from the last visit.
    if (!demoPlaying_) showNewestDemo();
    scope_.tween(panel_, helpArrival, [this] { showButtons(); });
    scope_.onTap(panel_.child("clo"), [this, closed = std::move(closed)] {
        scope_.stage().input().uncover(panel_, scope_.tween(panel_, departure, [this, closed] {
            shop_.view.child("stop_mc").hide();
            closed();
        }));
    });
}

void HelpPanel::playDemo(int number) {
    if (demoPlaying_) return;
    demoPlaying_ = true;
    hideButtons();
    panel_.gotoAndStop(number);
    panel_.clip(engine::numbered("pl", number)).gotoAndPlay(firstDemoFrame);
}

void HelpPanel::showNewestDemo() const {
    // A demo's number is also its frame. With the basic demos alone, the panel stays at the frame
    // it has.
    if (demos_ > basicDemos) panel_.gotoAndStop(demos_);
}

void HelpPanel::showButtons() {
    for (int index = 0; index < demos_; ++index) {
        buttons_[index]->show();
        scope_.transition(*buttons_[index], buttonWipe);
    }
}

void HelpPanel::hideButtons() const {
    for (engine::Node* button : buttons_) button->hide();
}

}  // namespace serving
