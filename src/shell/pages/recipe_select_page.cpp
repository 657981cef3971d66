/*
 * Starts a recipe from its button. Three recipes are always open, while the four cone recipes
 * depend on the stored progress, which is read once for the button's frame and again at each
 * press.
 */
#include "shell/pages/recipe_select_page.h"

#include "shell/recipe.h"

namespace shell {
namespace {

struct OpenRecipe {
    std::string_view button;
    std::string_view label;
};

constexpr OpenRecipe openRecipes[] = {
    {.button = "cookbt", .label = "gamePage"},
    {.button = "cubcake_bt", .label = "cubcakePage"},
    {.button = "icecream_bt", .label = "BrowniePage"},
};

constexpr int coneRecipes = 4;
constexpr int lockedFrame = 1;
constexpr int unlockedFrame = 2;

}  // namespace

RecipeSelectPage::RecipeSelectPage(Recipe& root) : Page(root, "shell/menus#recipe_select") {
    for (const OpenRecipe& recipe : openRecipes) {
        scope_.onPress(view_.child(recipe.button), [this, &recipe] { start(recipe.label); });
    }
    for (int recipe = 1; recipe <= coneRecipes; ++recipe) {
        engine::Clip& button = view_.clip(engine::numbered("recipe", recipe));
        button.gotoAndStop(services_.progress.unlocked(recipe) ? unlockedFrame : lockedFrame);
        scope_.onPress(button, [this, recipe] { askForConeRecipe(recipe); });
    }
    scope_.onClick(view_.child("backbtn1"), [this] { root_.goTo("selectPage"); });
}

// An unlocked recipe starts at once. Where ads are not supported, a press on a locked one does
// nothing.
void RecipeSelectPage::askForConeRecipe(int recipe) {
    if (services_.progress.unlocked(recipe)) return startConeRecipe(recipe);
    if (!services_.ads.supported()) return;
    services_.ads.showRewardedVideo(scope_, [this, recipe](bool rewarded) {
        // A video that ends without a reward leaves the recipe locked and the player on this page.
        if (!rewarded) return;
        services_.progress.unlock(recipe);
        startConeRecipe(recipe);
    });
}

// All cone recipes share the label "newpage1", so the number must be stored before the page is
// built.
void RecipeSelectPage::startConeRecipe(int recipe) {
    root_.state().coneRecipe = recipe;
    start("newpage1");
}

void RecipeSelectPage::start(std::string_view label) {
    services_.sound.playSound("objsound");
    root_.goTo(label);
}

}  // namespace shell
