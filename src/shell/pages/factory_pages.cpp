/*
 * Lets the player choose a factory mode, then hosts the run with its help panel. The two pages
 * share the root's `factoryVisit`, which carries the mode and whether help has been shown from one
 * page to the next.
 */
#include "shell/pages/factory_pages.h"

#include <utility>

#include "shell/recipe.h"

namespace shell {
namespace {

constexpr double firstHelpDelayMs = 100;
constexpr engine::Tween helpIn{.y = 319, .ms = 300};
constexpr engine::Tween helpOut{.y = -900, .ms = 1000};

}  // namespace

FactoryModePage::FactoryModePage(Recipe& root) : Page(root, "factory/pages#modes") {
    // Choosing a mode anew makes the next run open with help.
    root_.state().factoryVisit.helpShown = false;
    for (const auto& [button, mode] : {std::pair{"t1", factory::Mode::Timed}, {"t2", factory::Mode::Free}}) {
        scope_.onPress(view_.child(button), [this, chosen = mode] {
            root_.state().factoryVisit.mode = chosen;
            root_.goTo("gamepage");
        });
    }
    scope_.onClick(view_.child("backbtn"), [this] { root_.goTo("selectPage"); });
}

FactoryGamePage::FactoryGamePage(Recipe& root)
    : Page(root, "factory/pages#game"),
      help_(view_.child("inp")),
      run_(scope_, services_, view_, root.state().factoryVisit) {
    scope_.onPress(view_.child("help_bt"), [this] { openHelp(); });
    // The first run after the mode page finds false, and starts only when help is closed. A page
    // rebuilt by "refresh" finds true and starts at once.
    if (std::exchange(root_.state().factoryVisit.helpShown, true)) {
        run_.proceed();
    } else {
        scope_.after(firstHelpDelayMs, [this] { openHelp(); });
    }
}

void FactoryGamePage::openHelp() {
    run_.holdClock();
    view_.child("help_veil").show();
    scope_.tween(help_, helpIn, [this] {
        scope_.onPress(help_.child("clo"), [this] { closeHelp(); });
        help_.clip("jk").gotoAndPlay(2);
    });
}

// The clock runs on immediately, while the panel still takes 1000 ms to slide out.
void FactoryGamePage::closeHelp() {
    services_.stage.input().uncover(help_, scope_.tween(help_, helpOut));
    help_.clip("jk").gotoAndStop(1);
    view_.child("help_veil").hide();
    run_.proceed();
}

}  // namespace shell
