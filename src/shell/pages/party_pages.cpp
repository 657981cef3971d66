/*
 * Records the player's choice in the root's `partyVisit` and then opens the party page, which
 * hands the same visit to party mode. The choice must therefore be complete before `goTo()`.
 */
#include "shell/pages/party_pages.h"

#include "shell/recipe.h"

namespace shell {

using party::Leaderboard;

// `visit_` refers to the root's state, so what is written here outlives the page.
PartyMenuPage::PartyMenuPage(Recipe& root)
    : Page(root, "party/pages#menu"),
      visit_(root.state().partyVisit),
      records_(services_.device.stores()),
      board_(scope_, view_) {
    scope_.onClick(view_.child("playGame_btn"), [this] {
        visit_.playsOn = true;
        playLevel(records_.highestLevel());
    });
    scope_.onClick(view_.child("freeGame_btn"), [this] {
        visit_.playsOn = false;
        visit_.freePlay = true;
        root_.goTo("partyPage");
    });
    scope_.onClick(view_.child("board_btn"), [this] {
        board_.open(records_, Leaderboard::Exit::CloseButton, [this](int level) {
            // The pick holds while the board slides away.
            view_.setTouchable(false);
            // Touch is already off, so no other button can change the choice during the delay.
            scope_.after(Leaderboard::slideMs, [this, level] { playLevel(level); });
        });
    });
    scope_.onClick(view_.child("backbtn"), [this] {
        visit_.playsOn = false;
        root_.goTo("selectPage");
    });
}

void PartyMenuPage::playLevel(int level) {
    visit_.level = level;
    // An earlier free game may have left this true.
    visit_.freePlay = false;
    root_.goTo("partyPage");
}

PartyGamePage::PartyGamePage(Recipe& root)
    : Page(root, "party/pages#game"), mode_(scope_, services_, view_, root.state().partyVisit) {}

}  // namespace shell
