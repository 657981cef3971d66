#include <algorithm>
#include <nlohmann/json.hpp>

#include "party/decorator.h"
#include "promo/online.h"
#include "promo/text_file.h"
#include "recipes/cook.h"
#include "table/chef.h"

namespace promo {
namespace {

using device::Key;
using engine::Point;
using Json = nlohmann::json;
using Fault = stand_in::Answer::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::string key(32, '0');
constexpr const char* authRoute = "getAuth/index";

class Publisher : public Online {
protected:
    /// By the button of the serving game's day panel.
    void openPanel() {
        // Changes the mode only if needed, so the panel can be closed and opened again without
        // leaving the page, which keeps its scroll position testable.
        if (player->page() != "servingPage") player->toMode("serving");
        player->wait(2000);
        player->tap("daypanel.more_btn");
    }
    /// Of the rows that are on the screen, from the top.
    std::vector<std::string> titles() {
        // The map sorts by height, so the order of the child nodes does not matter. Rows outside
        // 50 to 700 are left out, although their nodes may exist beyond the visible list.
        std::map<double, std::string> rows;
        for (const auto& row : player->node("moreGames.cont").children()) {
            const double y = row->toStage().y;
            if (row->visible() && y > 50 && y < 700) rows[y] = row->field("txtTitle").text();
        }
        std::vector<std::string> titles;
        for (const auto& [y, title] : rows) titles.push_back(title);
        return titles;
    }
    std::string cache() { return player->dataFolder() + "/documents/kivlantormoreApps"; }
    // A missing file gives "none", so a failed comparison says that the cache was absent.
    std::string cachedList() { return readTextFile(cache() + "/list_" + key + ".jsn").value_or("none"); }
    Json sampleAnswer(int games) { return stand_in::authorisation(server, {.games = games}); }
    void changeNetwork() { player->device().networkChanged.emit(); }
    // The back key on the title opens the leave dialog, and the three frames, each with its
    // requests awaited, let the banner's answers arrive.
    void openDialog() {
        player->toTitle();
        player->device().pressKey(Key::Back);
        run(3);
    }
    std::string shownGame() { return player->text("bannerMc.txt"); }
};

TEST_F(Publisher, InstallIsTrueOnceAndNetworkChangesPassAGate) {
    start();
    const std::string id = deviceId();
    const auto query = [&](const std::string& install) {
        return "key=" + key + "&install=" + install + "&udid=" + id + "&instantiate=true&installed_games=" + key;
    };
    // At 5900 ms a network change is still ignored, so just the query of the start is seen. At
    // 6100 ms the first change passes and the second, right after it, does not; with the restart
    // that makes two queries.
    player->wait(5900);
    changeNetwork();
    EXPECT_THAT(take(authRoute), ElementsAre(query("true")));
    player->wait(200);
    changeNetwork();
    changeNetwork();
    sync();
    start();
    EXPECT_THAT(take(authRoute), ElementsAre(query("false"), query("false")));
}

TEST_F(Publisher, TheRegistryMergesItsPlacesAndIsWrittenOnlyForANewKey) {
    start();
    const std::string file = "/kivlantorinstalledList/installedGames.str";
    const std::string data = player->dataFolder();
    // One copy is deleted, one is damaged, and the third differs from the list in the store, so
    // the next start has to merge what is left.
    device::removeFile(data + "/user" + file);
    device::writeFile(data + "/documents" + file, "\xff\xff damaged");
    writeTextFile(data + "/storage" + file, "A&A,xx,BBB");
    player->device().stores().open("kivlantorinstalledList").setText("list", "BBB,CCC");
    // Takes away the query of the first start, so the expectation below sees the merged one alone.
    take(authRoute);
    start();
    // BBB stood in two places and is sent once, xx is dropped, and the ampersand of A&A is escaped
    // so that it cannot end the parameter.
    EXPECT_THAT(take(authRoute), ElementsAre(testing::EndsWith("&installed_games=BBB%2CA%26A%2CCCC%2C" + key)));
    // With the key already listed, another start adds nothing. All three places hold the same
    // text, the deleted and the damaged one included.
    start();
    for (const char* place : {"/storage", "/documents", "/user"})
        EXPECT_EQ(readTextFile(data + place + file), "BBB,A&A,CCC," + key);
}

TEST_F(Publisher, ARowLeadsToTheStoreAndBackOnlyClosesThePanel) {
    serve({.games = 2});
    start();
    openPanel();
    const std::string reporter = "master_id=77&device_id=" + deviceId();
    // Each entry joins a campaign and a game, so 101_1 is campaign 101 with game 1; %2C is the
    // escaped comma between them. The separate list route stays unused because the answer at the
    // start already held the games.
    EXPECT_THAT(take("sendData/moreappsImpression"), ElementsAre("id_campaigns=101_1%2C102_2&" + reporter));
    EXPECT_THAT(take("campaign/viewMoreapps"), IsEmpty());

    // Within two frames, a move of 20 pixels scrolls and opens nothing, while one of 4 still
    // counts as a tap.
    player->drag({400, 240}, {400, 260}, 2 * engine::frameMs);
    EXPECT_THAT(links(), IsEmpty());
    player->drag({400, 240}, {400, 244}, 2 * engine::frameMs);
    EXPECT_THAT(links(), ElementsAre("https://store.example/2"));
    EXPECT_THAT(take("sendData/moreappsClick"), ElementsAre("id_campaign=102&game_id=2&" + reporter));
    // Following a link silences the game, and the music returns only when the player comes back
    // from the background.
    EXPECT_EQ(music(), "");
    player->visitBackground();
    EXPECT_EQ(music(), "shopsound");

    player->device().pressKey(Key::Back);
    EXPECT_FALSE(player->sees("moreGames") || player->sees("leaveui"));
    player->device().pressKey(Key::Back);
    EXPECT_TRUE(player->sees("leave_ui"));
}

TEST_F(Publisher, ThePanelShowsItsCachedListAndIconsOffline) {
    serve({.games = 3});
    start();
    // Gives the icons time to arrive and to be written, since the next start has to manage without
    // part of the server.
    run(62);
    for (const char* route : {authRoute, "campaign/viewMoreapps", "/images/uploads/icon3.png"})
        server.set(route, {.status = 500});
    // The icon of game 2 is spoilt on disk, but its route still answers, so it can be fetched
    // again. Icon 3 is refused by the server and has to come from the cache.
    device::writeFile(cache() + "/102/2/ico.ibm", "no picture");
    // Two entries lead to no game: one tries to climb out of the folder, the other names a game
    // that is not cached. They are passed over and the rest keep their order.
    writeTextFile(cache() + "/list_" + key + ".jsn", "103_3,../101_1,102_2,9_9");
    start();
    run(35);
    openPanel();
    EXPECT_THAT(titles(), ElementsAre("Busy Bee Garden", "Penguin Post"));
    EXPECT_TRUE(player->sees("row1.ico.picture") && player->sees("row2.ico.picture"));
    EXPECT_THAT(take("campaign/viewMoreapps"), ElementsAre("key=" + key + "&installed_games=" + key));
}

TEST_F(Publisher, AMergeTakesNewIconsButNoNewTitlesAndDropsGamesOnlyAtTheNextStart) {
    serve({.games = 3});
    start();
    run(62);
    openPanel();
    // Game 1 gets a new title but no newer icon, so its title stays. Game 2 has a newer icon date
    // and takes both. Game 3 leaves the cached list at once but stays on the screen.
    Json answer = sampleAnswer(3);
    answer["moreapps"]["total"] = 2;
    answer["moreapps"]["games"][0]["title"] = "Renamed";
    answer["moreapps"]["games"][1].update({{"title", "Redrawn"}, {"icon_last_update", "101"}});
    server.set(authRoute, {answer.dump()});
    changeNetwork();
    sync();
    EXPECT_THAT(titles(), ElementsAre("Bunny's Bakery", "Redrawn", "Busy Bee Garden"));
    EXPECT_EQ(cachedList(), "101_1,102_2");
    EXPECT_TRUE(player->sees("row2.loadingCircle"));
    run(31);
    EXPECT_FALSE(player->sees("row2.loadingCircle"));
    EXPECT_THAT(readTextFile(cache() + "/102/2/info.jsn").value(), HasSubstr("Redrawn"));

    // An empty list closes the open panel. The 6000 ms are needed first, or the network change
    // would be ignored.
    server.set(authRoute, {sampleAnswer(0).dump()});
    player->wait(6000);
    changeNetwork();
    sync();
    EXPECT_FALSE(player->sees("moreGames"));
}

TEST_F(Publisher, ElevenRowsScrollThroughTwoHundredGames) {
    serve({.games = 200});
    start();
    run(130);
    openPanel();
    player->photograph("more_games");
    EXPECT_FALSE(player->sees("btnUp"));
    // Holding the button moves the list 320 pixels in 10 frames, from 384 to 64.
    player->press(player->pointOn("btnDown"));
    player->waitFrames(10);
    EXPECT_EQ(player->node("moreGames.cont").y(), 384 - 320);
    // The button disappears at the end of the list, which is what ends the wait. The finger is
    // then lifted elsewhere, so no row is tapped.
    player->waitUntil([&] { return !player->sees("btnDown"); }, "the list's end", 40000);
    player->release(Point{5, 400});
    player->wait(1000);
    // Two hundred games share eleven row nodes, seven of them within the range that titles()
    // reads.
    EXPECT_THAT(player->node("moreGames.cont").children(), SizeIs(11));
    EXPECT_THAT(titles(), SizeIs(7));
    player->tap("btnClose");
    // The panel opens where it was left, so a tap near the bottom finds the last game, number 200.
    openPanel();
    player->tap(Point{400, 720});
    EXPECT_THAT(links(), ElementsAre("https://store.example/200"));

    for (int fling = 0; fling < 30; ++fling) {
        player->drag({400, 200}, {400, 700}, 2 * engine::frameMs);
        player->waitFrames(10);
    }
    EXPECT_EQ(titles().front(), "Bunny's Bakery");
}

TEST_F(Publisher, RubbishLeavesTheCacheAsItWas) {
    serve({.games = 2});
    start();
    // Changes one value of an otherwise good answer with three games. If it were accepted, the
    // cache would gain 103_3, so an unchanged list proves the refusal.
    const auto spoilt = [&](const char* path, const Json& value) {
        Json answer = sampleAnswer(3);
        answer[Json::json_pointer(path)] = value;
        return stand_in::Answer{answer.dump()};
    };
    const stand_in::Answer answers[] = {
        {"\xff<html>"},
        {std::string(500000, '[')},
        {.body = sampleAnswer(3).dump(), .fault = Fault::Reset},
        {.status = 302, .location = "file:///etc/passwd"},
        spoilt("/padding", std::string(2 << 20, 'x')),
        spoilt("/padding", std::vector<int>(50000)),
        spoilt("/success", false),
        spoilt("/moreapps/games", "many"),
        spoilt("/moreapps/games/2/id_game", "../../x"),
        spoilt("/moreapps/games/2/campaign_id", 1e30),
        spoilt("/moreapps/games/2/title", Json::array()),
        spoilt("/banners/games/0", 7),
    };
    for (const stand_in::Answer& answer : answers) {
        server.set(authRoute, answer);
        start();
        // Prints the first 600 characters at most, because some of these bodies run to megabytes.
        EXPECT_EQ(cachedList(), "101_1,102_2") << answer.body.substr(0, 600);
    }
    // A total far above the games present is no reason to refuse: the list simply ends with the
    // three that are there.
    server.set(authRoute, spoilt("/moreapps/total", 1 << 30));
    start();
    EXPECT_EQ(cachedList(), "101_1,102_2,103_3");
}

TEST_F(Publisher, AMissingOrUnreadableMoreappsSpoilsOnlyTheListNotTheIdOrTheBanners) {
    const std::vector<std::string> cachedTwo{"Bunny's Bakery", "Penguin Post"};
    const struct {
        const char* what;
        std::optional<Json> moreApps;
        std::string cached;
        std::vector<std::string> listed;
    } cases[] = {
        {"missing", std::nullopt, "101_1,102_2", cachedTwo},
        {"a string", Json("games"), "101_1,102_2", cachedTwo},
        {"a number", Json(3), "101_1,102_2", cachedTwo},
        {"an array", Json::array({1, 2}), "101_1,102_2", cachedTwo},
        {"a good one", Json(), "101_1,102_2,103_3", {"Bunny's Bakery", "Penguin Post", "Busy Bee Garden"}},
    };
    for (const auto& [what, moreApps, cached, listed] : cases) {
        SCOPED_TRACE(what);
        serve({.games = 2});
        // Drops the game, so start() builds a new one instead of restarting it, and the list of
        // two games is cached afresh for each case.
        player.reset();
        start();
        run(62);
        Json answer = sampleAnswer(3);
        // Differs from the 77 of the samples, so the report below proves that the id was taken
        // from the very answer whose list is spoilt.
        answer["master_id"] = 78;
        if (!moreApps) answer.erase("moreapps");
        if (moreApps && !moreApps->is_null()) answer["moreapps"] = *moreApps;
        server.set(authRoute, {answer.dump()});
        start();
        EXPECT_EQ(cachedList(), cached);
        openDialog();
        EXPECT_EQ(shownGame(), "BUNNY'S BAKERY");
        EXPECT_THAT(take("sendData/impression"),
                    ElementsAre("id_campaign=101&master_id=78&device_id=" + deviceId() + "&game_id=1"));
        player->tap("leaveui_no");
        openPanel();
        EXPECT_EQ(titles(), listed);
    }
}

TEST_F(Publisher, OversizedIconsAndTitlesAreKeptSmall) {
    Json answer = sampleAnswer(2);
    // The line break and the Unicode line separator both have to become spaces, and the long rest
    // has to be cut to the width of the field.
    answer["moreapps"]["games"][0]["title"] = "One\nline\u2028only, for the Great Grand Adventure";
    server.set(authRoute, {answer.dump()});
    const auto png = [](int width) {
        return support::studio().encodePng({width, 2, std::vector<std::uint32_t>(width * 2UL)});
    };
    // The picture is stored 192 wide and without the bytes that trailed it. The one 5000 wide is
    // refused: its row keeps the loading circle and no folder is made.
    server.set("/images/uploads/icon1.png", {png(2000) + std::string(100000, 'x')});
    server.set("/images/uploads/icon2.png", {png(5000)});
    start();
    run(50);
    openPanel();
    const engine::TextField& title = player->node("row1").field("txtTitle");
    EXPECT_THAT(title.text(), testing::StartsWith("One line only"));
    EXPECT_LE(title.textSize().width, title.box().width);
    EXPECT_EQ(device::readFile(cache() + "/101/1/ico.ibm"), png(192));
    EXPECT_TRUE(player->sees("row2.loadingCircle"));
    EXPECT_FALSE(device::exists(cache() + "/102/2"));
}

TEST_F(Publisher, AnUnsafeLinkIsNeitherOpenedNorTakesTheSound) {
    Json answer = sampleAnswer(1);
    // One assignment spoils the link of the list and that of the banner; both are tapped below,
    // and neither may open a link or stop the music.
    answer["moreapps"]["games"][0]["market_url"] = answer["banners"]["games"][0]["market_url"] = "file:///bin/sh";
    server.set(authRoute, {answer.dump()});
    start();
    openDialog();
    player->tap("icoCont.icon");
    player->tap("leaveui_no");
    openPanel();
    player->tap("row1");
    EXPECT_THAT(links(), IsEmpty());
    EXPECT_EQ(music(), "shopsound");
}

TEST_F(Publisher, AHangingServerHoldsNothingUpAndTheButtonStillAnswers) {
    for (const char* route : {authRoute, "/privacy.mobile.html"}) server.set(route, {.fault = Fault::Hang});
    // Created directly, since start() would wait for answers that the hanging routes hold back.
    player.emplace(setup());
    openPanel();
    player->wait(600);
    player->photograph("offline_sign");
    EXPECT_TRUE(player->sees("offlineSign"));
    EXPECT_FALSE(player->sees("moreGames"));
    player->wait(2000);
    EXPECT_FALSE(player->sees("offlineSign"));
    // A game that waited for the server would end only once the server had let go.
    player.reset();
    EXPECT_EQ(server.hangsRunOut(), 0);
}

TEST(WithoutAddresses, TheGameIsAsItIsOffline) {
    // No addresses are set, so this game has no server at all: it shows no bar and no banner, and
    // the panel's button brings up the offline sign.
    support::Player player;
    player.toTitle();
    player.wait(3000);
    EXPECT_FALSE(player.sees("privacyBar"));
    player.tap("privacy_link");
    EXPECT_THAT(player.text("privacyPolicy.txt"), HasSubstr("Please connect"));
    player.tap("btnClose");
    player.device().pressKey(Key::Back);
    player.wait(1000);
    EXPECT_TRUE(player.sees("leave_ui"));
    EXPECT_FALSE(player.find("bannerMc") || player.find("thumbsContainer"));
    player.tap("leaveui_no");
    player.toMode("serving");
    player.wait(2000);
    player.tap("daypanel.more_btn");
    EXPECT_TRUE(player.sees("offlineSign"));
    EXPECT_FALSE(player.sees("moreGames"));
}

TEST_F(Publisher, TheCarouselTurnsPausesAndReportsEachGameOnce) {
    start();
    openDialog();
    player->waitFrames(20);
    player->photograph("dialog_carousel");
    EXPECT_EQ(shownGame(), "BUNNY'S BAKERY");
    EXPECT_THAT(take("campaign/view"), SizeIs(1));
    player->waitFrames(101);
    EXPECT_EQ(shownGame(), "PENGUIN POST");
    // From the second game, two steps to the left pass the first and wrap round to the last. That
    // one stays for 9800 ms after the taps and has made way for the first by 10200 ms.
    player->tap("btnLeft");
    player->tap("btnLeft");
    player->wait(9800);
    EXPECT_EQ(shownGame(), "BUSY BEE GARDEN");
    player->wait(400);
    EXPECT_EQ(shownGame(), "BUNNY'S BAKERY");
    const auto impressions = take("sendData/impression");
    // The first game came up more than once, yet the three games give three reports.
    EXPECT_THAT(impressions, SizeIs(3));
    EXPECT_THAT(impressions, testing::Contains("id_campaign=103&master_id=77&device_id=" + deviceId() + "&game_id=3"));

    player->tap("icoCont.icon");
    EXPECT_THAT(links(), ElementsAre("https://store.example/1"));
    EXPECT_THAT(take("sendData/click"),
                ElementsAre("POST id_game=1&device_id=" + deviceId() + "&creative_id=101&master_id=77"));
    player->device().setActive(false);
    // The carousel stands still while the game is in the background, and the return also brings
    // back the music that the link had silenced.
    player->wait(6000);
    player->device().setActive(true);
    EXPECT_EQ(shownGame(), "BUNNY'S BAKERY");
    EXPECT_EQ(music(), "bgSound");
}

TEST_F(Publisher, EachBannerShowsTheCampaignFetchedBeforeIt) {
    serve({.bannerGames = 5, .bannerVersion = 1});
    server.set("campaign/view", {R"({"error":1})"});
    start();
    openDialog();
    player->photograph("dialog_thumbnails");
    // Three of the five games have thumbnails, while the report names all five.
    EXPECT_THAT(player->node("thumbsContainer").children(), SizeIs(3));
    EXPECT_THAT(take("sendData/impression"),
                ElementsAre("id_campaigns=101_1%2C102_2%2C103_3%2C104_4%2C105_5&master_id=77&device_id=" + deviceId()));

    serve({.bannerGames = 2});
    // The first reopening does not show the new pictures yet; what it fetches serves the next
    // banner, so the second reopening has them.
    for (const bool prefetched : {false, true}) {
        player->tap("leaveui_no");
        openDialog();
        EXPECT_EQ(player->sees("thumbsContainer.icon.picture"), prefetched);
    }
}

/// The banner must be in reach, and leave the end screen's own buttons so.
void expectBannerBeside(support::Player& player, std::string_view button, const std::string& picture) {
    // A failed ASSERT leaves just this helper, so the calling test goes on. The photograph has to
    // come before the tap, which follows a link.
    ASSERT_TRUE(player.device().http().waitUntilIdle(idleWithinMs));
    player.photograph(picture);
    player.tap("bannerMc.icoCont.icon");
    EXPECT_THAT(player.take(device::Output::Kind::Link), SizeIs(1));
    EXPECT_FALSE(player.node(button).overlaps(player.node("kivlantorMc")));
}

TEST_F(Publisher, TheCookRecipesEndScreenSlidesTheBannerIn) {
    support::Setup online = setup();
    online.settings.ads = AdOffer::Off;
    // Starts at step 12, so the skip button leads straight to step 13, at whose end the banner
    // slides in.
    table::Chef chef(12, online);
    ASSERT_TRUE(chef.device().http().waitUntilIdle(idleWithinMs));
    chef.tap("skip_btn");
    chef.waitForStep(13);
    chef.playStep();
    expectBannerBeside(chef, "more_btn", "table_banner");
}

TEST_F(Publisher, ARecipeEndsWithTheBannerBesideItsCakes) {
    // The train, and the widest of the tables.
    for (const recipes::Course& course : {recipes::cone4Course, recipes::cone2Course}) {
        SCOPED_TRACE(course);
        support::Setup online = setup();
        bool seen = false;
        online.spectator = [&](const support::Player& cook) {
            cook.device().http().waitUntilIdle(idleWithinMs);
            const engine::Node* slot = cook.find("kivlantorMc");
            // The check counts only once the slot has slid to its place at x 34. Until the icon
            // can be touched, seen stays false and later calls look again.
            if (seen || !slot || slot->x() != 34) return;
            seen = cook.canTouch("bannerMc.icoCont.icon");
            for (const char* beside : {"cup1", "cup2", "cup3", "again_btn"})
                EXPECT_FALSE(cook.node(beside).overlaps(*slot)) << beside;
        };
        recipes::Cook(course, course.steps, online).playStep();
        // Without this the test would pass even if the slot never reached its place, as the
        // callback would have compared nothing.
        EXPECT_TRUE(seen);
    }
}

TEST_F(Publisher, FreePlaysDoneSlidesTheBannerInAndLeavingClosesAnOpenPanel) {
    party::Decorator decorator(setup());
    ASSERT_TRUE(decorator.device().http().waitUntilIdle(idleWithinMs));
    decorator.tap("freeGame_btn");
    decorator.waitFor("done_btn");
    EXPECT_FALSE(decorator.canTouch("bannerMc"));
    decorator.tap("done_btn");
    decorator.wait(4000);
    expectBannerBeside(decorator, "exit_btn", "party_banner");
    decorator.tap("more_btn");
    EXPECT_TRUE(decorator.sees("moreGames"));
    // Changing the page has to take the open panel with it.
    decorator.root().goTo("selectPage");
    EXPECT_FALSE(decorator.sees("moreGames"));
}

TEST_F(Publisher, TheBannerThatTheLeaveDialogCoversShowsAgainOnNo) {
    // The same games in reverse order, so the first name tells the campaigns apart: Bunny's Bakery
    // leads the one from the start, Busy Bee Garden the one fetched later.
    Json nextCampaign = sampleAnswer(3)["banners"];
    std::ranges::reverse(nextCampaign["games"]);
    server.set("campaign/view", {nextCampaign.dump()});
    // A player has no virtual destructor: a shared pointer deletes each as what it is.
    const std::pair<const char*, std::function<std::shared_ptr<support::Player>()>> endScreens[] = {
        {"free play's Done view",
         [&] {
             auto decorator = std::make_shared<party::Decorator>(setup());
             EXPECT_TRUE(decorator->device().http().waitUntilIdle(idleWithinMs));
             decorator->tap("freeGame_btn");
             decorator->waitFor("done_btn");
             decorator->tap("done_btn");
             return decorator;
         }},
        {"a recipe's last step",
         [&] { return std::make_shared<recipes::Cook>(recipes::cone3Course, recipes::cone3Course.steps, setup()); }},
    };
    for (int shot = 0; const auto& [name, toEndScreen] : endScreens) {
        SCOPED_TRACE(name);
        // Hides the fixture's player of the same name, which stays empty in this test.
        const std::shared_ptr<support::Player> player = toEndScreen();
        // Each banner waits for its campaign from the server.
        const auto settle = [&](double ms) {
            player->wait(ms);
            EXPECT_TRUE(player->device().http().waitUntilIdle(idleWithinMs));
            player->wait(100);
        };
        settle(1500);
        ASSERT_EQ(player->text("kivlantorMc.back.bannerMc.txt"), "BUNNY'S BAKERY");
        player->device().pressKey(Key::Back);
        settle(100);
        EXPECT_EQ(player->text("leaveui.banner.back.bannerMc.txt"), "BUSY BEE GARDEN");
        player->tap("leaveui_no");
        settle(0);
        player->photograph("uncovered_banner" + std::to_string(++shot));
        // The dialog had a campaign of its own. Once it closes, the banner beneath has to show its
        // earlier game again, picture included.
        EXPECT_TRUE(player->sees("kivlantorMc.back.bannerMc.icoCont.icon.picture"));
        EXPECT_EQ(player->text("kivlantorMc.back.bannerMc.txt"), "BUNNY'S BAKERY");
    }
}

}  // namespace
}  // namespace promo
