/*
 * Counts the entry, wires the buttons and the privacy link to the page's scope and starts the menu
 * music, after which a press on Play leads to the select page, on the first entry by way of an
 * interstitial.
 */
#include "shell/pages/title_page.h"

#include "promo/promotion.h"
#include "shell/recipe.h"
#include "shell/replay_demo.h"

namespace shell {

TitlePage::TitlePage(Recipe& root)
    : Page(root, "shell/menus#title"), pickList_(view_.child("language_box"), root.localization()) {
    promo::Promotion& promotion = root_.promotion();
    if (auto* rateBox = promotion.rateBox()) rateBox->onTitleEntry();
    ++root_.state().countPlay;
    promotion.privacy().EUzone(scope_);
    scope_.onPress(view_.child("privacy_link"), [&promotion] { promotion.privacy().show(); });
    services_.sound.enterMode(play::Music::Menu);

    engine::Node& playButton = view_.child("play_btn");
    scope_.onPress(playButton, [this] { play(); });
    scope_.on(playButton, engine::Pointer::Over, [this](auto&) { services_.sound.playSound("ClipButton"); });
    wireReplayDemo(scope_, view_.clip("demo"));
}

void TitlePage::play() {
    root_.promotion().privacy().hideBar();
    const auto goOn = [this] { root_.goTo("selectPage"); };
    // The constructor has already counted this entry, so the first one reads 1 and gets the ad,
    // and the second reads 2 and goes straight on.
    const bool firstVisit = root_.state().countPlay < 2;
    firstVisit ? services_.ads.showInterstitial(scope_, goOn) : goOn();
}

}  // namespace shell
