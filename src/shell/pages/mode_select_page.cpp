/*
 * Turns each mode button into a click sound, a change of music and a change of page, all driven by
 * one table.
 */
#include "shell/pages/mode_select_page.h"

#include "shell/recipe.h"

namespace shell {
namespace {

using play::Music;

struct Mode {
    std::string_view button;
    Music music;
    std::string_view label;
    // Decides whether the click is played after the music has changed instead of before; only the
    // factory does so.
    bool clickAfterMusic = false;
};

constexpr Mode modes[] = {
    {.button = "cooking_btn", .music = Music::Cooking, .label = "cookselect"},
    {.button = "factory_btn", .music = Music::Factory, .label = "factoryPage", .clickAfterMusic = true},
    {.button = "decorat_btn", .music = Music::Decorating, .label = "levelPage"},
    {.button = "serving", .music = Music::Serving, .label = "servingPage"},
};

}  // namespace

ModeSelectPage::ModeSelectPage(Recipe& root) : Page(root, "shell/menus#mode_select") {
    for (const Mode& mode : modes) {
        // The handler may keep a reference to the entry, since the table is static.
        scope_.onClick(view_.child(mode.button), [this, &mode] {
            if (!mode.clickAfterMusic) services_.sound.playSound("objsound");
            services_.sound.enterMode(mode.music);
            if (mode.clickAfterMusic) services_.sound.playSound("objsound");
            root_.goTo(mode.label);
        });
    }
    // Runs on every visit, so coming back from a mode restores the menu's music.
    services_.sound.enterMode(Music::Menu);
}

}  // namespace shell
