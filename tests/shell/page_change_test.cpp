#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>

#include "recipes/cook.h"
#include "recipes/plays.h"
#include "table/chef.h"

namespace {

using engine::Node;
using engine::Point;
using engine::Pointer;
using support::Player;

using Reach = std::function<std::unique_ptr<Player>()>;

support::Setup quiet() {
    return {.settings = {.ads = shell::AdOffer::Off}};
}

/// A page reached by its label, once it has settled.
Reach page(std::string label) {
    return [label] {
        auto player = std::make_unique<Player>(quiet());
        player->toTitle();
        if (label != "startPage") player->root().goTo(label);
        player->wait(1500);
        return player;
    };
}

Reach menuOf(const recipes::Course& course) {
    return [&course]() -> std::unique_ptr<Player> {
        auto cook = std::make_unique<recipes::Cook>(course, 1, quiet());
        cook->waitFor(cook->button("menu"));
        return cook;
    };
}

/// The last step played up to the moment its Again button has slid into place.
Reach endOf(const recipes::Course& course) {
    return [&course]() -> std::unique_ptr<Player> {
        struct Armed {};
        auto watching = std::make_shared<bool>(false);
        auto cook = std::make_unique<recipes::Cook>(course, course.steps,
                                                    support::Setup{.spectator = [watching](const Player& player) {
                                                        if (*watching && player.armed("again_btn")) throw Armed{};
                                                    }});
        *watching = true;
        try {
            recipes::playOf(cook->piece())(*cook);
        } catch (const Armed&) {
        }
        *watching = false;
        cook->wait(1500);
        return cook;
    };
}

std::unique_ptr<Player> cookRecipeEnd() {
    auto chef = std::make_unique<table::Chef>(13);
    chef->playStep();
    return chef;
}

bool takesPresses(const Node& node) {
    return node.isButton() || node.listens(Pointer::Press) || node.listens(Pointer::Click);
}

/// What a press there would reach on the page, were it not for the page's first moments.
const Node* buttonUnder(Player& player, Point point) {
    engine::Input& input = player.stage().input();
    input.deafen(player.stage().root(), 0);
    for (const Node* node = &input.pick(point); node && node != &player.root().view(); node = node->parent()) {
        if (takesPresses(*node)) return node;
    }
    return nullptr;
}

/// What the game has done, as far as the screen and the speaker tell.
std::string outcome(Player& player) {
    const engine::Census& census = player.stage().census();
    return fmt::format("{} {} effects {} census {}/{}/{}/{}", player.page(), player.piece(), player.takeEffects(),
                       census.nodes, census.listeners, census.timers, census.otherJobs);
}

struct Change {
    std::string what;
    Reach reach;
    std::string button;
    std::string leadsTo;
};

constexpr double holdMs = 15;
constexpr double lookMs = 700;

/// Taps the button and, `gapMs` after the release, taps the same place again; gives what came of it.
std::string doubleTap(const Change& change, Point point, std::optional<double> gapMs) {
    auto player = change.reach();
    player->takeEffects();
    const double start = player->now();
    player->press(point);
    player->wait(holdMs);
    player->release(point);
    if (gapMs) {
        player->wait(*gapMs);
        player->press(point);
        player->wait(holdMs);
        player->release(point);
    }
    player->wait(start + lookMs - player->now());
    return outcome(*player);
}

/// Where to tap the button so that the second press of each double tap lands on a button of the page that it
/// leads to; and whether a press 300 ms later lands on one too.
struct Target {
    Point point;
    bool lateOnAButton = false;
};

constexpr double gaps[] = {15, 100, 250};
/// After the first release: the second press comes 300 ms after the change, even when the release made it.
constexpr double lateGap = 301;

std::vector<Point> pointsOn(Player& player, const Node& button) {
    std::vector<Point> points;
    const engine::Rect bounds = button.bounds();
    constexpr int grid = 8;
    for (int column = 1; column < grid; ++column) {
        for (int row = 1; row < grid; ++row) {
            const Point point{bounds.x + bounds.width * column / grid, bounds.y + bounds.height * row / grid};
            if (button.contains(player.stage().input().pick(point))) points.push_back(point);
        }
    }
    return points;
}

Target overlap(const Change& change) {
    auto player = change.reach();
    const std::vector<Point> points = pointsOn(*player, player->node(change.button));
    if (points.empty()) throw std::runtime_error("no press reaches " + change.button);
    const double start = player->now();
    player->tap(points.front());
    std::vector<std::size_t> timesOverAButton(points.size(), 0);
    for (const double gapMs : gaps) {
        player->wait(start + holdMs + gapMs - player->now());
        EXPECT_EQ(player->page(), change.leadsTo);
        for (std::size_t index = 0; index < points.size(); ++index)
            timesOverAButton[index] += buttonUnder(*player, points[index]) != nullptr;
    }
    player->wait(start + holdMs + lateGap - player->now());
    // The place that lies over a button at the most of those moments, and then also at the late one.
    std::vector<std::pair<std::size_t, bool>> scores;
    for (std::size_t index = 0; index < points.size(); ++index)
        scores.emplace_back(timesOverAButton[index], buttonUnder(*player, points[index]) != nullptr);
    const auto best = std::ranges::max_element(scores);
    if (best->first == 0) throw std::runtime_error(change.button + " lies over no button of " + change.leadsTo);
    return {points[static_cast<std::size_t>(best - scores.begin())], best->second};
}

// Every button that changes the page and lies over a button of the page that it leads to.
const Change changes[] = {
    {"the title's Play", page("startPage"), "play_btn", "selectPage"},
    {"Cooking", page("selectPage"), "cooking_btn", "cookselect"},
    {"Factory", page("selectPage"), "factory_btn", "factoryPage"},
    {"Decorating", page("selectPage"), "decorat_btn", "levelPage"},
    {"the recipe select's back", page("cookselect"), "backbtn1", "selectPage"},
    {"the factory's timed mode", page("factoryPage"), "t1", "gamepage"},
    {"the factory's free mode", page("factoryPage"), "t2", "gamepage"},
    {"the factory menu's back", page("factoryPage"), "backbtn", "selectPage"},
    {"the party menu's back", page("levelPage"), "backbtn", "selectPage"},
    {"the party game's back", page("partyPage"), "back_btn", "selectPage"},
    {"a cone recipe's menu", menuOf(recipes::cone1Course), "menuice", "startPage"},
    {"the brownie recipe's menu", menuOf(recipes::brownieCourse), "menuice", "startPage"},
    {"the cupcake recipe's menu", menuOf(recipes::cupcakeCourse), "menucook", "startPage"},
    {"cone recipe 1's Again", endOf(recipes::cone1Course), "again_btn", "selectPage"},
    {"cone recipe 2's Again", endOf(recipes::cone2Course), "again_btn", "selectPage"},
    {"cone recipe 3's Again", endOf(recipes::cone3Course), "again_btn", "selectPage"},
    {"the brownie recipe's Again", endOf(recipes::brownieCourse), "again_btn", "selectPage"},
    {"the cupcake recipe's Again", endOf(recipes::cupcakeCourse), "again_btn", "selectPage"},
    {"the cook recipe's Again", cookRecipeEnd, "again_btn", "selectPage"},
};

TEST(PageChange, ADoubleTapActsOnlyOnThePageOfItsFirstTap) {
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto [point, lateOnAButton] = overlap(change);
        const std::string once = doubleTap(change, point, std::nullopt);
        for (const double gapMs : gaps) EXPECT_EQ(doubleTap(change, point, gapMs), once) << gapMs << " ms apart";
        // Some pages have covered the place by then.
        if (lateOnAButton) {
            EXPECT_NE(doubleTap(change, point, lateGap), once) << "a tap 300 ms later";
        }
    }
}

}  // namespace
