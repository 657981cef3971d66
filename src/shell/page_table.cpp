/*
 * Maps each label of the root to either a factory for its page or a function that names another
 * label. Pass-throughs may act or read state on the way, as when "resetLevelPage" stops the sound
 * and then yields "startPage". The table is constant, so the entries handed out stay valid for the
 * whole run.
 */
#include "shell/page_table.h"

#include <stdexcept>

#include "shell/pages/end_page.h"
#include "shell/pages/factory_pages.h"
#include "shell/pages/mode_select_page.h"
#include "shell/pages/party_pages.h"
#include "shell/pages/preloader_page.h"
#include "shell/pages/recipe_page.h"
#include "shell/pages/recipe_select_page.h"
#include "shell/pages/serving_page.h"
#include "shell/pages/table_page.h"
#include "shell/pages/title_page.h"
#include "shell/recipe.h"

namespace shell {
namespace {

// Fixes the extra constructor arguments at compile time, so that each instance is a plain function
// pointer: `make<RecipePage, RecipeFamily::Cone>` builds `RecipePage(root, RecipeFamily::Cone)`.
template <class Kind, auto... Arguments>
std::unique_ptr<Page> make(Recipe& root) {
    return std::make_unique<Kind>(root, Arguments...);
}

std::string_view toTitle(Recipe&) {
    return "startPage";
}

std::string_view toTitleInSilence(Recipe& root) {
    root.services().sound.stopSound();
    return toTitle(root);
}

std::string_view toFactoryRun(Recipe&) {
    return "gamepage";
}

// Only reads `finished`. The end page clears it when the player leaves, so it must still be set on
// arrival there.
std::string_view toNextFactoryLevel(Recipe& root) {
    return root.state().factoryVisit.finished ? "endpage" : "gamepage";
}

// Case matters: "gamePage" is the cooking table, "gamepage" the factory run. Each entry sets just
// one of `make` and `passTo`.
constexpr PageEntry pages[] = {
    {.label = "", .make = make<PreloaderPage>},
    {.label = "startPage", .make = make<TitlePage>},
    {.label = "selectPage", .make = make<ModeSelectPage>},
    {.label = "cookselect", .make = make<RecipeSelectPage>},
    {.label = "endpage", .make = make<EndPage>},
    {.label = "resetLevelPage", .passTo = toTitleInSilence},

    {.label = "newpage1", .make = make<RecipePage, RecipeFamily::Cone>},
    {.label = "BrowniePage", .make = make<RecipePage, RecipeFamily::Brownie>},
    {.label = "cubcakePage", .make = make<RecipePage, RecipeFamily::Cupcake>},

    {.label = "gamePage", .make = make<TablePage>},

    {.label = "servingPage", .make = make<ServingPage>},
    {.label = "levelup", .passTo = [](Recipe&) -> std::string_view { return "servingPage"; }},

    {.label = "factoryPage", .make = make<FactoryModePage>},
    {.label = "gamepage", .make = make<FactoryGamePage>},
    {.label = "lev", .passTo = toNextFactoryLevel},
    {.label = "refresh", .passTo = toFactoryRun},
    {.label = "refreshPage", .passTo = toTitle},

    {.label = "levelPage", .make = make<PartyMenuPage>},
    {.label = "partyPage", .make = make<PartyGamePage>},
    {.label = "resetParty", .passTo = toTitle},
};

}  // namespace

// Compares exactly and returns the first match, so a repeated label would hide the later entry.
const PageEntry& pageEntry(std::string_view label) {
    for (const PageEntry& entry : pages) {
        if (entry.label == label) return entry;
    }
    throw std::logic_error("no page \"" + std::string(label) + "\"");
}

}  // namespace shell
