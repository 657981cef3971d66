/*
 * Turns a recipe family, and for cones the chosen number, into rules, a dish and a picture for the
 * sequencer, which then runs the steps.
 */
#include "shell/pages/recipe_page.h"

#include <array>

#include "shell/recipe.h"

namespace shell {
namespace {

constexpr RecipePageRules conePage{.leavingBlocksInput = true};
constexpr RecipePageRules browniePage{.irisOutMs = 2000, .buttonsComeEarly = true};
constexpr RecipePageRules cupcakePage{
    .buttonSuffix = "cook", .firstStepMs = 0, .irisOutMs = 2000, .interstitialBeforeStep = 5, .buttonsComeEarly = true};

// Returns references to static constants, so the rules outlive any page that uses them.
const RecipePageRules& rulesOf(RecipeFamily family) {
    if (family == RecipeFamily::Cone) return conePage;
    return family == RecipeFamily::Brownie ? browniePage : cupcakePage;
}

// Cone recipes count from 1: recipe 3 takes `cones.at(2)`, which is `cone3`. A number outside 1 to
// 4 throws, and only the chosen function is called.
recipes::Dish dishOf(RecipeFamily family, int coneRecipe) {
    constexpr std::array cones{recipes::cone1, recipes::cone2, recipes::cone3, recipes::cone4};
    if (family == RecipeFamily::Cone) return cones.at(static_cast<std::size_t>(coneRecipe - 1))();
    return family == RecipeFamily::Brownie ? recipes::brownie() : recipes::cupcake();
}

std::string pictureOf(RecipeFamily family, int coneRecipe) {
    if (family == RecipeFamily::Cone) return engine::numbered("cone", coneRecipe);
    return family == RecipeFamily::Brownie ? "brownie" : "cupcake";
}

}  // namespace

// The suffix and the picture go in as clip parameters because the base class builds the view
// before the sequencer exists.
RecipePage::RecipePage(Recipe& root, RecipeFamily family)
    : Page(root, "shell/recipe_page#page",
           {{"suffix", std::string(rulesOf(family).buttonSuffix)},
            {"dish", pictureOf(family, root.state().coneRecipe)}}),
      sequencer_(services_, scope_, view_, rulesOf(family), dishOf(family, root.state().coneRecipe),
                 root.state().choices) {}

}  // namespace shell
