#include "stand_in_server/samples.h"

#include <array>
#include <nlohmann/json.hpp>

#include "render/svg_artwork.h"

namespace stand_in {
namespace {

using Json = nlohmann::json;

// The look that sample games share when their numbers are a multiple of the table's length apart.
// The drawing is named as sheet, '#', drawing.
struct Theme {
    const char* title;
    const char* drawing;
    engine::Color ground;
};

constexpr std::array<Theme, 7> themes{{
    {.title = "Bunny's Bakery", .drawing = "kit/animals#bunny", .ground = {0xffb3c9}},
    {.title = "Penguin Post", .drawing = "kit/animals#penguin", .ground = {0x8fd3f7}},
    {.title = "Busy Bee Garden", .drawing = "kit/garden#bee", .ground = {0xa5e8c8}},
    {.title = "Unicorn Tea Party", .drawing = "kit/animals#unicorn", .ground = {0xc9b3f5}},
    {.title = "Melon Picnic", .drawing = "kit/fruits#watermelon", .ground = {0xffe08f}},
    {.title = "Owl's Night School", .drawing = "kit/animals#owl", .ground = {0x5aa9f0}},
    {.title = "Snail Mail Race", .drawing = "kit/garden#snail", .ground = {0x7ccb6b}},
}};
constexpr int themeCount = themes.size();

// Games go round the seven themes: 1, 8 and 15 share the first. Numbers start at 1; for 0 the
// remainder is -1, which the cast turns into a huge index, and at() throws.
const Theme& themeOf(int game) {
    return themes.at(static_cast<std::size_t>((game - 1) % themeCount));
}

// Later rounds get a number, which keeps the titles apart: game 7 has 6 / 7 + 1 = 1 and a plain
// title, game 8 has 7 / 7 + 1 = 2 and becomes "Bunny's Bakery 2".
std::string titleOf(int game) {
    const int sequel = (game - 1) / themeCount + 1;
    return themeOf(game).title + (sequel > 1 ? " " + std::to_string(sequel) : "");
}

// Icons repeat with the themes, so seven pictures serve a list of any length. Game 9 gives 8 % 7 +
// 1 = 2, "icon2.png".
std::string iconOf(int game) {
    return "icon" + std::to_string((game - 1) % themeCount + 1) + ".png";
}

std::string storeLinkOf(int game) {
    return "https://store.example/" + std::to_string(game);
}

// Ids are strings here and the icon is a bare file name, whereas moreApps() gives numbers and a
// full address for the same games. A count of 0 gives an empty array.
Json campaign(int count) {
    Json games = Json::array();
    for (int game = 1; game <= count; ++game) {
        games.push_back({{"game_id", std::to_string(game)},
                         {"campaign_id", std::to_string(100 + game)},
                         {"icon", iconOf(game)},
                         {"market_url", storeLinkOf(game)},
                         {"name", titleOf(game)}});
    }
    return {{"total", count}, {"games", games}};
}

// The icon addresses contain the server's own, so they hold for the port that it listens on.
Json moreApps(const Server& server, int count) {
    Json games = Json::array();
    for (int game = 1; game <= count; ++game) {
        games.push_back({{"campaign_id", 100 + game},
                         {"id_game", game},
                         {"title", titleOf(game)},
                         {"icon_url", server.url() + "/images/uploads/" + iconOf(game)},
                         {"icon_last_update", "100"},
                         {"market_url", storeLinkOf(game)},
                         {"priority", game},
                         {"featured", game % 4 == 1 ? 1 : 0}});
    }
    return {{"total", count}, {"games", games}};
}

/// A plain ground, with the drawing in its middle if there is one.
std::string picture(render::Studio& studio, int width, int height, engine::Color ground, const char* drawing) {
    // The top byte is the alpha, set to opaque; the ground fills the other three.
    engine::Image image{width, height, std::vector(static_cast<std::size_t>(width * height), 0xff000000 | ground.rgb)};
    if (drawing) {
        // The drawing has to end up in the image's own pixels, because it is the image that is
        // encoded below.
        const render::Surface surface = render::surfaceOf(image);
        const render::Canvas canvas(cairo_create(surface.get()));
        // The scale follows the width alone: an icon of 192 pixels gets 192 / 84, about 2.29. The
        // drawing's origin goes to the middle of the picture.
        const double scale = width / 84.0;
        render::transform(canvas.get(), engine::Matrix::placing({width / 2.0, height / 2.0}, scale, scale, 0));
        // A cast to a reference throws std::bad_cast if the artwork is of another type.
        const auto& artwork = dynamic_cast<const render::SvgArtwork&>(*studio.artwork(drawing));
        artwork.painter(ground, {})(canvas.get());
    }
    return studio.encodePng(image);
}

std::string policy() {
    std::string page = "<html><head><title>Privacy</title></head><body><h1>A sample policy</h1>";
    for (int section = 1; section <= 12; ++section) {
        page += "<h3>Section " + std::to_string(section) +
                "</h3><p>This page stands in for the developer's privacy policy. A real one tells parents what the "
                "game keeps on the device, what it sends to the publisher, and whom to ask about either. "
                "Questions go to <a href=\"https://site.example/contact\">our contact page</a>.</p>";
    }
    return page + "</body></html>";
}

}  // namespace

// Holds both lists in one answer, made by the same functions as the separate routes, so the two
// ways of asking agree. The two image names must match the pictures that serveSamples() provides.
Json authorisation(const Server& server, const Samples& samples) {
    return {{"success", true},
            {"master_id", 77},
            {"banners", campaign(samples.bannerGames)},
            {"moreapps", moreApps(server, samples.games)},
            {"banner_version", samples.bannerVersion},
            {"image_h", "lying.png"},
            {"image_v", "upright.png"}};
}

// The server must have its port by now, since several answers contain its address. Routes without
// a leading slash are values of `r`; the others are paths.
void serveSamples(Server& server, render::Studio& studio, const Samples& samples) {
    server.set("getAuth/index", {authorisation(server, samples).dump()});
    server.set("campaign/view", {campaign(samples.bannerGames).dump()});
    server.set("campaign/viewMoreapps", {moreApps(server, samples.games).dump()});
    for (const char* report : {"moreappsImpression", "moreappsClick", "impression", "click"})
        server.set(std::string("sendData/") + report, {"{}"});

    constexpr int iconSize = 192;
    constexpr engine::Color backgroundColor{0xfffaf0};
    // One icon for each theme, not for each game: iconOf() leads the later games back to these.
    for (int game = 1; game <= themeCount; ++game) {
        server.set("/images/uploads/" + iconOf(game),
                   {picture(studio, iconSize, iconSize, themeOf(game).ground, themeOf(game).drawing)});
    }
    server.set("/images/uploads/lying.png", {picture(studio, 78, 30, backgroundColor, nullptr)});
    server.set("/images/uploads/upright.png", {picture(studio, 30, 78, backgroundColor, nullptr)});

    server.set("/privacy.mobile.html", {policy()});
    // An answer left at its defaults is an empty page with status 200; without this line the route
    // would give 404.
    server.set("/learn-more", {});
    const Json consent{{"ans", true},
                       {"text_msg", ""},
                       {"learn_more_msg", ""},
                       {"learn_more_link", server.url() + "/learn-more"},
                       {"okay_button_msg", "OK"}};
    server.set("/cookie.privacy.php", {consent.dump()});
}

}  // namespace stand_in
