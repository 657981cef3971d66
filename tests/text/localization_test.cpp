/*
 * Drives the game through a scripted player and reads the installed catalogues from disk to check
 * which language is chosen, stored and shown. The pick list tests go through the flag box on the
 * title and follow the stored choice over a restart. The field tests change the language under
 * text fields that are already registered. The document tests compare the catalogue files with the
 * German one, with the key list and with the labels that the clips make.
 */
#include "text/localization.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "support/assets.h"
#include "support/player.h"
#include "text/keys.h"

namespace {

using engine::TextField;
using support::Player;
using namespace text;

void pick(Player& player, const std::string& iconLabel) {
    player.toTitle();
    player.tap("language_box.flag");
    player.waitFor(iconLabel + ".msk", 200);
    player.tap(iconLabel + ".msk");
}

TextField& addField(Player& player) {
    return player.stage().root().make<TextField>(engine::Rect{0, 0, 600, 100}, engine::TextStyle{.size = 20});
}

TEST(PickList, ChangesTheTextsAtOnceAndForTheNextStart) {
    const struct {
        std::string icon, code, play, leave, install;
    } cases[] = {
        {"es_ar", "AR", "JUGAR", "¿Salir del juego?", "Instalar"},
        {"ar", "AR", "العب", "هل تريد الخروج من اللعبة؟", "تثبيت"},
        {"en_us", "EN", "PLAY", "Exit the game?", "Install"},
    };
    // The device speaks German and no case picks it, so a pick that had no effect would show. One
    // player goes through all the cases, so each pick also has to replace the stored one before
    // it.
    Player player({.device = {.language = "de"}});
    for (const auto& [icon, code, play, leave, install] : cases) {
        pick(player, icon);
        EXPECT_EQ(player.text("play_btn.txt"), play);
        // A German row still in sight would mean that the list had stayed open after the pick.
        EXPECT_FALSE(player.sees("de.msk"));
        // "es_ar" and "ar" both store the code AR, so after the restart only the icon beside it
        // tells the Spanish of the one from the Arabic of the other.
        EXPECT_EQ(player.stored("localization"), R"({"icon":")" + icon + R"(","loc":")" + code + "\"}");
        player.device().pressKey(device::Key::Back);
        EXPECT_EQ(player.text("leave_ui.exit"), leave);

        player.restart();
        EXPECT_EQ(player.root().language(), icon);
        // A second Localization, built over the other catalogue, has to arrive at the same
        // language from the stored choice.
        EXPECT_EQ(Localization(player.stage(), player.device(), Catalogue::Publisher).getTxt("IDS_TR_INSTALL"),
                  install);
    }
}

TEST(PickList, StaysOpenOnTheWayToItsTopRowAndClosesBehindThePointer) {
    Player player;
    player.toTitle();
    EXPECT_FALSE(player.sees("cs.msk"));
    // A row can be located while the list is closed, so the goal is known before the pointer sets
    // out.
    const engine::Point top = player.centreOf("cs.msk");
    // Steps of 4 with a frame after each let the list react to every position on the way. A jump
    // straight to the row would pass over the places between where it might close.
    for (engine::Point point{top.x, player.centreOf("language_box.flag").y}; point.y > top.y; point.y -= 4) {
        player.move(point);
        player.waitFrames(1);
        ASSERT_TRUE(player.sees("cs.msk")) << point.y;
    }
    // The pointer has stopped within one step of the row's centre, which puts the row's clip on
    // frame 2.
    EXPECT_EQ(player.frame("cs"), 2);
    EXPECT_EQ(player.text("pl.txt"), "język polski");

    player.move({900, 20});
    player.waitFrames(3);
    EXPECT_FALSE(player.sees("cs.msk"));
}

TEST(Localization, AsksTheDeviceOnlyWithoutAUsableStoredChoice) {
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "fr"},
        {R"({"loc":7})", "fr"},
        {R"({"loc":""})", "fr"},
        {R"({"loc":"JA","icon":3})", "ja"},
        {R"({"loc":"QQ"})", "en_us"},
    };
    // A missing, numeric or empty "loc" leaves the choice to the device, whose fr-CA gives "fr". A
    // code that no language has still counts as a choice: "QQ" ends at "en_us", not at "fr". A
    // numeric icon is passed over without spoiling the "JA" beside it.
    for (const auto& [stored, expected] : cases) {
        const Player player({.device = {.language = "fr-CA"}, .stores = {{"localization", stored}}});
        EXPECT_EQ(player.root().language(), expected) << stored;
    }
}

TEST(Localization, RefitsAFieldFromItsFirstRecord) {
    Player player({.device = {.language = "sv"}});
    Localization& localization = player.root().localization();
    TextField& field = addField(player);
    localization.locText(field, "IDS_TR_YES", 1, CaseMode::Up);
    EXPECT_EQ(field.style().size, 19);

    // The field was first registered with CaseMode::Up, and that record stays in force: the key
    // changes, but the CaseMode::Low given here does not take effect.
    localization.locText(field, "IDS_TR_WALLPAPER", 1, CaseMode::Low);
    EXPECT_EQ(field.text(), "WALLPAPER") << "from the reserve, in the first case mode";
    // A key found nowhere is shown between exclamation marks, so a gap is visible on the screen.
    localization.locText(field, "IDS_TR_nothing");
    EXPECT_EQ(field.text(), "!!!IDS_TR_NOTHING!!!");
    // No further locText is needed: the change of language itself refits the registered field,
    // from size 19 under Swedish to 21 under German.
    localization.changeLanguage(findLanguage("DE"));
    EXPECT_EQ(field.style().size, 21);
}

TEST(Localization, ForgetsTheFieldsOfScreensThatAreGone) {
    Player player;
    player.toMode("cooking_btn");
    const auto backAndForth = [&] {
        player.tap("backbtn1");
        player.tap("cooking_btn");
        return player.root().localization().registeredFields();
    };
    // The first round trip sets the count to compare with, as each later one ends on the same
    // screen by the same way. Records left behind by a closed screen would raise it with every
    // round.
    const std::size_t registered = backAndForth();
    for (int round = 0; round < 5; ++round) EXPECT_EQ(backAndForth(), registered);
}

// A file that cannot be read gives an empty text, which then fails the checks for the byte order
// mark and for the keys.
std::string document(const std::string& catalogue, const LocLanguage& language) {
    const std::string folder = support::installFolder() + "/assets/languages/" + catalogue;
    return device::readFile(folder + "/" + std::string(language.suffix) + ".txt").value_or("");
}

TEST(DebugLog, HoldsTheTagsOfAStartThatStandardErrorOtherwiseNeverShows) {
    const struct {
        const char* debug;
        std::string said;
    } cases[] = {
        {nullptr, ""},
        {"", ""},
        {"1", "[Localization v1.73]\n[LocalizationKiv v1.73]\n[AdMob] rewarded video loaded\n"},
    };
    for (const auto& [debug, said] : cases) {
        // Null stands for an unset variable, which is tested apart from an empty one; neither may
        // turn the log on.
        debug ? ::setenv("SUGARSWIRL_DEBUG", debug, 1) : ::unsetenv("SUGARSWIRL_DEBUG");
        testing::internal::CaptureStderr();
        {
            // The capture begins before the player exists, because the tags are written during the
            // start. The block ends the player before the captured text is read.
            Player player;
            player.toTitle();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said) << (debug ? debug : "unset");
    }
    ::unsetenv("SUGARSWIRL_DEBUG");
}

TEST(Documents, KeepTheirFormatAndTranslateTheSameKeys) {
    for (const std::string catalogue : {"game", "publisher"}) {
        const std::string model = document(catalogue, findLanguage("DE"));
        for (const LocLanguage& language : languages()) {
            SCOPED_TRACE(catalogue + "/" + std::string(language.suffix));
            const std::string bytes = document(catalogue, language);
            EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
            EXPECT_TRUE(bytes.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE\r\n"));
            // A single bare line feed or carriage return would make the two counts differ.
            EXPECT_EQ(std::ranges::count(bytes, '\r'), std::ranges::count(bytes, '\n'));
            const LocalizationDictionary dictionary(bytes);
            // Takes each key from the raw German text, from "IDS_" up to the next equals sign, and
            // looks it up in the other language.
            for (auto key = model.find("IDS_"); key != std::string::npos; key = model.find("IDS_", key + 1)) {
                EXPECT_NE(dictionary.getTxt(model.substr(key, model.find('=', key) - key)), "");
            }
        }
    }
}

TEST(Documents, TheReserveHasEveryKey) {
    // The reserve is the game catalogue of the first language in the list, so the order of that
    // list matters.
    const LocalizationDictionary reserve(document("game", languages().front()));
    for (const std::string_view key : keys::all) EXPECT_NE(reserve.getTxt(key), "") << key;
}

TEST(Documents, EveryLabelOfEveryClipIsTranslatedAndStaysReadable) {
    constexpr double smallestReadable = 11;
    Player player;
    engine::Stage& stage = player.stage();
    engine::Scope scope(stage);
    std::string clipName;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Node>>> labels;
    // The shared pointers keep the labels alive after their clips are removed. The clip's name is
    // captured by reference, so it has to be set before the clip is added.
    scope.listen(stage.labelMade, [&](TextField& field) { labels.emplace_back(clipName, field.shared_from_this()); });
    for (const std::string& name : support::library().names()) {
        clipName = name;
        stage.root().addClip(name).remove();
    }
    ASSERT_FALSE(labels.empty());

    for (const LocLanguage& language : languages()) {
        player.root().localization().changeLanguage(language);
        const LocalizationDictionary dictionary(document("game", language));
        // A set, so that a fault shared by many labels is reported once per language.
        std::set<std::string> faults;
        for (const auto& [clip, node] : labels) {
            const auto& field = static_cast<const TextField&>(*node);
            // Asks the language's own dictionary, since the text in the field might come from the
            // reserve and hide the gap.
            if (dictionary.getTxt(field.label().key).empty()) faults.insert("untranslated: " + field.label().key);
            if (field.style().size < smallestReadable) faults.insert("too small in " + clip + ": " + field.text());
            if (support::studio().typesetter().missingGlyphs(field) > 0) faults.insert("no font for: " + field.text());
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << language.suffix;
    }
}

}  // namespace
