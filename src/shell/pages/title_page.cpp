#include "shell/pages/title_page.h"

#include "shell/recipe.h"
#include "shell/replay_demo.h"

namespace shell {

TitlePage::TitlePage(Recipe& root)
    : Page(root, "shell/menus#title"), pickList_(view_.child("language_box"), root.localization()) {
    ++root_.state().countPlay;
    services_.sound.enterMode(play::Music::Menu);

    engine::Node& playButton = view_.child("play_btn");
    scope_.onPress(playButton, [this] { play(); });
    scope_.on(playButton, engine::Pointer::Over, [this](auto&) { services_.sound.playSound("ClipButton"); });
    wireReplayDemo(scope_, view_.clip("demo"));
}

void TitlePage::play() {
    const auto goOn = [this] { root_.goTo("selectPage"); };
    const bool firstVisit = root_.state().countPlay < 2;
    if (firstVisit && services_.ads.supported()) {
        services_.ads.showInterstitial(scope_, goOn);
    } else {
        goOn();
    }
}

}  // namespace shell
