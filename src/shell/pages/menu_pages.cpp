/*
 * Wires the plain menu screens straight to the labels they lead to, with no sounds, locks or ads
 * of their own. Every handler and delay belongs to the page's scope, so closing the page ends
 * them.
 */
#include "shell/pages/menu_pages.h"

#include "shell/recipe.h"

namespace shell {

// Shows the same clip as the title page but leaves its play button unwired, so only the delay
// leads on.
PreloaderPage::PreloaderPage(Recipe& root) : Page(root, "shell/bare#title") {
    scope_.after(6000, [this] { root_.goTo("startPage"); });
}

TitlePage::TitlePage(Recipe& root) : Page(root, "shell/bare#title") {
    scope_.onPress(view_.child("play_btn"), [this] { root_.goTo("selectPage"); });
}

ModeSelectPage::ModeSelectPage(Recipe& root) : Page(root, "shell/bare#modes") {
    for (const auto& [button, label] : {std::pair{"cooking_btn", "cookselect"},
                                        {"factory_btn", "factoryPage"},
                                        {"decorat_btn", "levelPage"},
                                        {"serving", "servingPage"}}) {
        // The label is copied into the handler, because the list it comes from is gone after the
        // loop.
        scope_.onClick(view_.child(button), [this, to = label] { root_.goTo(to); });
    }
}

RecipeSelectPage::RecipeSelectPage(Recipe& root) : Page(root, "shell/bare#recipes") {
    for (const auto& [button, label] : {std::pair{"cookbt", "gamePage"},
                                        {"cubcake_bt", "cubcakePage"},
                                        {"icecream_bt", "BrowniePage"},
                                        {"backbtn1", "selectPage"}}) {
        scope_.onPress(view_.child(button), [this, to = label] { root_.goTo(to); });
    }
    for (int recipe = 1; recipe <= 4; ++recipe) {
        scope_.onPress(view_.child(engine::numbered("recipe", recipe)), [this, recipe] {
            // Must be set before the page changes: the recipe page reads it while it is being
            // built.
            root_.state().coneRecipe = recipe;
            root_.goTo("newpage1");
        });
    }
}

}  // namespace shell
