#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "factory/worker.h"
#include "party/decorator.h"
#include "party/leaderboard.h"
#include "promo/online.h"
#include "recipes/cook.h"
#include "recipes/plays.h"
#include "serving/shopkeeper.h"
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
    for (const Node* node = &player.stage().input().under(point); node && node != &player.root().view();
         node = node->parent()) {
        if (takesPresses(*node)) return node;
    }
    return nullptr;
}

/// What the game has done, as far as the screen and the speaker tell.
std::string outcome(Player& player) {
    const engine::Census& census = player.stage().census();
    return fmt::format("{} {} effects {} music {} census {}/{}/{}/{}", player.page(), player.piece(),
                       player.takeEffects(), player.device().audio().music(), census.nodes, census.listeners,
                       census.timers, census.otherJobs);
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

/// Points in reach on the button, on a grid of `grid` by `grid` squares.
std::vector<Point> pointsOn(Player& player, const Node& button, int grid = 8) {
    std::vector<Point> points;
    const engine::Rect bounds = button.bounds();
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

/// A layer that lies over the page and goes away on a press of its button.
struct Layer {
    std::string what;
    /// Up, and its button in reach.
    Reach reach;
    std::string button;
    /// How long it takes to go.
    double goneMs = 0;
    /// A button of what it uncovers that the double tap is to land on; any one when empty.
    std::string beneath;
    /// What slides or fades away, when it does not go at once.
    std::string panel;
    /// A button that brings it up again, if there is one.
    std::string opener;
    /// Whether its button lies over a button of what it uncovers.
    bool overAButton = true;
};

/// A press this long after the layer has gone acts.
constexpr double afterGoneMs = 350;
constexpr double layerGaps[] = {42, 120, 250};

/// Taps the layer's button at the point and, `gapMs` after the release, taps the same place again.
std::string doubleTapOn(const Layer& layer, Point point, std::optional<double> gapMs) {
    auto player = layer.reach();
    player->takeEffects();
    const double start = player->now();
    player->tap(point);
    if (gapMs) {
        player->wait(*gapMs);
        player->tap(point);
    }
    player->wait(start + layer.goneMs + afterGoneMs + lookMs - player->now());
    return outcome(*player);
}

/// A point of the layer's button that lies over a button of what the layer uncovers.
std::optional<Point> overUncovered(const Layer& layer) {
    auto player = layer.reach();
    constexpr int fineGrid = 40;
    const std::vector<Point> points = pointsOn(*player, player->node(layer.button), fineGrid);
    if (points.empty()) throw std::runtime_error("no press reaches " + layer.button);
    const double start = player->now();
    player->tap(points.front());
    player->wait(start + layer.goneMs + afterGoneMs - player->now());
    const Node* wanted = layer.beneath.empty() ? nullptr : &player->node(layer.beneath);
    for (const Point point : points) {
        const Node* button = buttonUnder(*player, point);
        if (button && (!wanted || button == wanted)) return point;
    }
    return std::nullopt;
}

void openByTap(Player& player, std::string_view button) {
    player.waitFor(button);
    player.tap(button);
}

void away(Player& player) {
    player.visitBackground(1000);
    player.wait(1000);
}

/// A recipe step, once its buttons take presses.
Reach stepWith(std::function<void(Player&)> steps) {
    return [steps] {
        auto cook = std::make_unique<recipes::Cook>(recipes::cone1Course, 2, quiet());
        cook->waitFor("menuice");
        steps(*cook);
        return std::unique_ptr<Player>(std::move(cook));
    };
}

template <class Kind, class... Args>
Reach after(std::function<void(Kind&)> steps, Args... args) {
    return [steps, args...]() -> std::unique_ptr<Player> {
        auto player = std::make_unique<Kind>(args...);
        steps(*player);
        return player;
    };
}

Reach factoryAt(int level, std::function<void(factory::Worker&)> steps) {
    return after<factory::Worker>(std::move(steps), fmt::format(R"({{"levels":{}}})", level), quiet());
}

Reach servingAt(int level, std::function<void(serving::Shopkeeper&)> steps) {
    return after<serving::Shopkeeper>(std::move(steps), serving::Shopkeeper::Start{.level = level}, quiet());
}

Reach titleWith(std::function<void(Player&)> steps) {
    return [steps] {
        auto player = page("startPage")();
        steps(*player);
        return player;
    };
}

constexpr double factorySlideMs = 1000;

/// The publisher's server, with a list of one game, for as long as the game that asks it lives.
struct Publisher {
    Publisher() { stand_in::serveSamples(server, support::studio(), {.games = 1}); }
    stand_in::Server server;
};

/// A player whose game talks to a publisher's server of its own.
template <class Kind>
class Online : Publisher, public Kind {
public:
    template <class... Args>
    explicit Online(Args... args)
        : Kind(args..., support::Setup{.settings = {.ads = shell::AdOffer::Off, .publisherUrl = server.url()}}) {}

    void sync() { ASSERT_TRUE(this->device().http().waitUntilIdle(promo::idleWithinMs)); }
    /// Frame by frame, each answer heard in the frame that asked for it, until the list and its icon have come:
    /// nothing is left to arrive at a moment of the machine's choosing.
    void settle() {
        constexpr int frames = 300;
        for (int frame = 0; frame < frames; ++frame) {
            this->waitFrames(1);
            sync();
        }
    }
};

/// The more-games panel, opened by `opener` once `steps` have brought the game there, with its list in.
template <class Kind, class... Args>
Reach moreGamesBy(std::string opener, std::function<void(Kind&)> steps, Args... args) {
    return after<Online<Kind>>(std::function<void(Online<Kind>&)>([opener, steps](Online<Kind>& player) {
                                   player.sync();
                                   steps(player);
                                   player.sync();
                                   openByTap(player, opener);
                                   player.settle();
                               }),
                               args...);
}

const std::string moreGamesClose = "moreGames.mcHead.btnClose";

const Layer layers[] = {
    {"the resume dialog over a step's Menu", stepWith(away), "resume_ui", 0, "menuice"},
    {"the resume dialog over a step's Skip", stepWith(away), "resume_ui", 0, "skipice"},
    {"the resume dialog over a step's Back", stepWith(away), "resume_ui", 0, "backice"},
    {"the resume dialog over the factory's menu",
     factoryAt(3,
               [](factory::Worker& worker) {
                   worker.start();
                   away(worker);
               }),
     "resume_ui", 0, "menu1_btn"},
    {"the resume dialog over the serving game's menu",
     servingAt(3,
               [](serving::Shopkeeper& keeper) {
                   keeper.startDay();
                   away(keeper);
               }),
     "resume_ui", 0, "menu_btn"},
    {"the leave dialog's No over a step", stepWith([](Player& player) {
         player.device().pressKey(device::Key::Back);
         player.wait(500);
     }),
     "leave_ui.leaveui_no"},
    {"the privacy panel's close", titleWith([](Player& player) {
         openByTap(player, "privacy_link");
         player.wait(500);
     }),
     "privacyPolicy.btnClose", 0, "", "", "privacy_link"},
    {"the factory's help", factoryAt(1, [](factory::Worker& worker) { worker.enter(); }), "inp.clo", 1000, "", "inp",
     "help_bt"},
    {"the factory's order",
     factoryAt(1,
               [](factory::Worker& worker) {
                   worker.start();
                   openByTap(worker, "icone1_btn");
                   worker.wait(factorySlideMs);
               }),
     "ipanel1_mc.cl_btn", factorySlideMs, "", "ipanel1_mc", "icone1_btn"},
    {"the factory's cards",
     factoryAt(1,
               [](factory::Worker& worker) {
                   worker.start();
                   openByTap(worker, "icone_btn");
                   worker.wait(factorySlideMs);
               }),
     "ipanel_mc.cl_btn", factorySlideMs, "", "ipanel_mc", "icone_btn"},
    {"the serving game's time offer",
     servingAt(2,
               [](serving::Shopkeeper& keeper) {
                   keeper.choose("daypanel.bytim");
                   keeper.waitFor("buypanels.bu_bt");
                   keeper.wait(2500);
               }),
     "buypanels.bu_bt", 2000, "", "buypanels"},
    {"the serving game's question",
     servingAt(2,
               [](serving::Shopkeeper& keeper) {
                   keeper.choose("daypanel.bytim");
                   keeper.wait(2500);
                   openByTap(keeper, "buypanels.bu_bt");
                   keeper.wait(2500);
               }),
     "ays.no_bt", 2000, "", "ays"},
    {"the serving game's help",
     servingAt(1,
               [](serving::Shopkeeper& keeper) {
                   keeper.startDay();
                   openByTap(keeper, "help_bt");
                   keeper.wait(2500);
               }),
     "ins2.clo", 1000, "", "ins2", "help_bt"},
    {"the serving game's day panel",
     servingAt(1, [](serving::Shopkeeper& keeper) { keeper.waitUntilArmed("daypanel.play_bt"); }), "daypanel.play_bt",
     2000, "", "daypanel", "", false},
    {"party mode's leaderboard", after<party::Decorator>([](party::Decorator& decorator) {
         openByTap(decorator, "board_btn");
         decorator.waitUntilArmed("leaderBoard_mc.cl_btn");
     }),
     "leaderBoard_mc.cl_btn", party::Leaderboard::slideMs, "", "leaderBoard_mc", "board_btn", false},
    {"the more-games panel's close over the day panel's sound",
     moreGamesBy<serving::Shopkeeper>(
         "daypanel.more_btn", [](serving::Shopkeeper& keeper) { keeper.wait(2000); },
         serving::Shopkeeper::Start{.level = 1}),
     moreGamesClose, 0, "mute_mc", "", "daypanel.more_btn"},
    {"the more-games panel's close over the serving game's pause",
     moreGamesBy<serving::Shopkeeper>(
         "more_btn", [](serving::Shopkeeper& keeper) { keeper.startDay(); }, serving::Shopkeeper::Start{.level = 3}),
     moreGamesClose, 0, "pause_mc", "", "more_btn"},
    {"the more-games panel's close over the party game's sound",
     moreGamesBy<party::Decorator>("more_btn",
                                   [](party::Decorator& decorator) {
                                       openByTap(decorator, "freeGame_btn");
                                       openByTap(decorator, "done_btn");
                                       decorator.wait(4000);
                                   }),
     moreGamesClose, 0, "mute_mc", "", "more_btn"},
    {"the more-games panel's close over the factory's menu",
     moreGamesBy<factory::Worker>(
         "cont_mc.more_btn", [](factory::Worker& worker) { worker.start(); }, std::string()),
     moreGamesClose, 0, "menu1_btn", "", "cont_mc.more_btn"},
    {"the more-games panel's close over the factory's sound",
     moreGamesBy<factory::Worker>(
         "try_mc.more_btn",
         [](factory::Worker& worker) {
             // Until the timed level runs out, in the game's own time.
             constexpr double levelMs = 600'000;
             worker.start();
             worker.waitFor("try_mc.more_btn", levelMs);
         },
         std::string()),
     moreGamesClose, 0, "mute_mc", "", "try_mc.more_btn"},
};

TEST(ClosingLayer, ADoubleTapActsOnlyOnTheLayerAndALaterPressOnWhatItUncovered) {
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.what);
        const auto found = overUncovered(layer);
        if (!found && layer.overAButton) {
            ADD_FAILURE() << layer.button << " lies over no button of what it uncovers";
            continue;
        }
        const Point point = found ? *found : layer.reach()->pointOn(layer.button);
        const std::string once = doubleTapOn(layer, point, std::nullopt);
        for (const double gapMs : layerGaps) EXPECT_EQ(doubleTapOn(layer, point, gapMs), once) << gapMs << " ms apart";
        if (found) {
            EXPECT_NE(doubleTapOn(layer, point, layer.goneMs + afterGoneMs), once) << "a press once the layer has gone";
        }
    }
}

/// The points of a grid over the node where it lies on top, whether it takes a press or not.
std::vector<Point> shownPointsOf(Player& player, const Node& node) {
    constexpr int grid = 12;
    std::vector<Point> points;
    const engine::Rect bounds = node.bounds().intersection(engine::stageArea);
    for (int column = 1; column < grid; ++column) {
        for (int row = 1; row < grid; ++row) {
            const Point point{bounds.x + bounds.width * column / grid, bounds.y + bounds.height * row / grid};
            if (node.contains(player.stage().input().under(point))) points.push_back(point);
        }
    }
    return points;
}

std::string placeOf(Point point) {
    return fmt::format("{}, {}", point.x, point.y);
}

bool listensForTaps(const Node& node) {
    return node.listens(Pointer::Press) || node.listens(Pointer::Click) || node.listens(Pointer::Release);
}

/// How long after it first showed a button took a press on every point of it, and where it lay nearest to a point.
struct Answer {
    double lagMs = 0;
    Point point;
};

/// Frame by frame from now on, until a press anywhere on the button would reach it.
std::optional<Answer> answerOf(Player& player, const std::string& path, Point near) {
    constexpr double mostMs = 4000;
    std::optional<double> shownAt;
    for (const double start = player.now(); player.now() < start + mostMs; player.waitFrames(1)) {
        const Node* button = player.find(path);
        if (!button || !button->shown()) continue;
        const std::vector<Point> points = shownPointsOf(player, *button);
        if (points.empty()) continue;
        if (!shownAt) shownAt = player.now();
        const auto reaches = [&](Point point) { return button->contains(player.stage().input().pick(point)); };
        if (!listensForTaps(*button) || !std::ranges::all_of(points, reaches)) continue;
        return Answer{player.now() - *shownAt, *std::ranges::min_element(points, {}, [near](Point point) {
                          return engine::distance(point, near);
                      })};
    }
    return std::nullopt;
}

/// What can show next over a layer that has just closed, and the button of it that a child taps.
struct Next {
    std::string what;
    /// Brings it up at the earliest, and gives the button's path.
    std::function<std::string(const Layer&, Player&)> bring;
    /// Whether it is the layer, brought up again by its opener.
    bool again = false;
};

const Next nexts[] = {
    {"the leave dialog",
     [](const Layer&, Player& player) {
         player.waitFrames(1);
         player.device().pressKey(device::Key::Back);
         return std::string("leave_ui.leaveui_no");
     }},
    {"the resume dialog",
     [](const Layer&, Player& player) {
         player.waitFrames(1);
         player.visitBackground(engine::frameMs);
         return std::string("resume_ui");
     }},
    {"the layer again",
     [](const Layer& layer, Player& player) {
         player.waitUntil([&] { return player.canTouch(layer.opener); }, layer.opener);
         player.tap(player.pointOn(layer.opener));
         return layer.button;
     },
     true},
};

/// A close long enough ago that it has left nothing behind.
constexpr double longAgoMs = 3000;

/// Closes the layer and, `sinceCloseMs` later, brings up the next one; gives how soon its button answered, after
/// tapping it there once it did if `tap`.
std::optional<Answer> nextAfterClose(const Layer& layer, const Next& next, double sinceCloseMs, bool tap) {
    auto player = layer.reach();
    const Point closing = player->pointOn(layer.button);
    player->tap(closing);
    player->wait(sinceCloseMs);
    const std::string button = next.bring(layer, *player);
    const auto answer = answerOf(*player, button, closing);
    if (!answer || !tap) return answer;
    const engine::Handle<> pressed(player->node(button));
    player->tap(answer->point);
    player->wait(lookMs);
    EXPECT_FALSE(pressed && pressed->contains(player->stage().input().under(answer->point)))
        << "a tap on " << button << " as soon as it answers does nothing";
    return answer;
}

TEST(ClosingLayer, WhatShowsNextAnswersAsIfNothingHadClosed) {
    for (const Layer& layer : layers) {
        for (const Next& next : nexts) {
            if (next.again && layer.opener.empty()) continue;
            SCOPED_TRACE(layer.what + ", then " + next.what);
            const auto soon = nextAfterClose(layer, next, 0, true);
            const auto late = nextAfterClose(layer, next, longAgoMs, false);
            if (!soon || !late) {
                ADD_FAILURE() << "it never answers" << (late ? " right after the close" : "");
                continue;
            }
            EXPECT_EQ(soon->lagMs, late->lagMs) << "how long after it showed it answered";
        }
    }
}

TEST(ClosingLayer, WhatASlidingLayerUncoversAnswersADoubleTapsTimeAfterItShows) {
    for (const Layer& layer : layers) {
        if (layer.panel.empty()) continue;
        SCOPED_TRACE(layer.what);
        auto player = layer.reach();
        const engine::Handle<> panel(player->node(layer.panel));
        std::vector<Point> points;
        constexpr int grid = 16;
        const engine::Rect area = panel->bounds().intersection(engine::stageArea);
        for (int column = 1; column < grid; ++column) {
            for (int row = 1; row < grid; ++row)
                points.push_back({area.x + area.width * column / grid, area.y + area.height * row / grid});
        }
        // Per point: since when a button of what the panel uncovered has shown there, and how long it took a press.
        std::vector<std::optional<double>> shown(points.size());
        std::vector<std::optional<double>> waited(points.size());
        // On a frame, as the game looks where a leaving layer is only on its frames.
        player->wait(std::ceil(player->now() / engine::frameMs) * engine::frameMs - player->now());
        player->tap(player->pointOn(layer.button));
        const double start = player->now();
        for (; player->now() < start + layer.goneMs + 3 * engine::Input::doubleTapMs; player->waitFrames(1)) {
            for (std::size_t index = 0; index < points.size(); ++index) {
                const Node* button = buttonUnder(*player, points[index]);
                if (!button || (panel && panel->contains(*button))) {
                    shown[index].reset();
                } else if (!waited[index]) {
                    if (!shown[index]) shown[index] = player->now();
                    if (button->contains(player->stage().input().pick(points[index])))
                        waited[index] = player->now() - *shown[index];
                }
            }
        }
        if (std::ranges::none_of(waited, [](const auto& ms) { return ms.has_value(); })) {
            ADD_FAILURE() << "no button shows";
            continue;
        }
        std::size_t longest = 0;
        for (std::size_t index = 0; index < points.size(); ++index) {
            if (shown[index] && !waited[index]) ADD_FAILURE() << "nothing answers at " << placeOf(points[index]);
            if (waited[index].value_or(0) > waited[longest].value_or(0)) longest = index;
        }
        EXPECT_LE(waited[longest].value_or(0), engine::Input::doubleTapMs + engine::frameMs)
            << "the longest wait, at " << placeOf(points[longest]);
    }
}

}  // namespace
