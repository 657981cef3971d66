// The monkey let loose on every step of every recipe, reached by the on-screen skip button, and on a level of each
// mode, reached with stores that put it mid-game. Afterwards the buttons and dialogs on screen still lead to the
// title or the mode select, and everything the step or level started has gone with it.
//
// Each mode is a test of its own, and so are each few steps of a recipe, so that they run side by side. The seed is
// the date unless MONKEY_SEED names one; MONKEY_ACTIONS sets the actions at each step (300), and MONKEY_STEP plays one
// step only. MONKEY_PICTURES=N draws every Nth picture of a visit before the last is held against a fresh one (6; 1
// draws every one, and 0, as under the sanitizers, none). A failure prints what replays it, e.g.
//   MONKEY_SEED=20261229 MONKEY_STEP=7 build-sanitize/game_tests --gtest_filter='*StepMonkey*conenew1*'

#include <gtest/gtest.h>

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "factory/worker.h"
#include "game/monkey.h"
#include "party/decorator.h"
#include "recipes/cook.h"
#include "render/fresh_picture.h"
#include "serving/shopkeeper.h"
#include "support/assets.h"
#include "table/chef.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

/// Shared, so that the player of each kind is destroyed as that kind.
using PlayerPtr = std::shared_ptr<support::Player>;

/// Brings a new game to step `number` of a place.
using Reach = std::function<PlayerPtr(int number, const support::Setup& setup)>;

struct Place {
    std::string name;
    int steps;
    Reach reach;
    /// The ads and stores that the place is reached with.
    support::Setup setup;
};

int todaysSeed() {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return static_cast<int>(today.year()) * 10000 + static_cast<int>(static_cast<unsigned>(today.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(today.day()));
}

support::Setup withAds(shell::AdOffer ads, std::map<std::string, std::string> stores) {
    return {.settings = {.ads = ads}, .stores = std::move(stores)};
}

Place recipe(const recipes::Course& course) {
    return {
        std::string(course.piecePrefix.substr(0, course.piecePrefix.find('.'))), course.steps,
        [&course](int number, const support::Setup& setup) {
            return std::make_shared<recipes::Cook>(course, number, setup);
        },
        withAds(shell::AdOffer::Rewarded, {{"levels", R"({"recipe2loc2": 2, "recipe3loc3": 2, "recipe4loc4": 2})"}})};
}

PlayerPtr servingDay(int, const support::Setup& setup) {
    auto keeper = std::make_shared<serving::Shopkeeper>(serving::Shopkeeper::Start{}, setup);
    keeper->startDay();
    keeper->serveNext();
    return keeper;
}

Reach factoryRun(const char* modeButton) {
    return [modeButton](int, const support::Setup& setup) {
        auto worker = std::make_shared<factory::Worker>("", setup);
        worker->start(modeButton);
        worker->wait(3000);
        return worker;
    };
}

Reach partyRound(const char* modeButton) {
    return [modeButton](int, const support::Setup& setup) {
        auto decorator = std::make_shared<party::Decorator>(setup);
        decorator->tap(modeButton);
        decorator->waitFor("item1");
        return decorator;
    };
}

const auto factoryStore = R"({"levels":7,"score":160,"c1":[1,8],"c2":[1,12,5],"c3":[1,9],"c4":[1,11]})";
const auto partyStore = R"({"partyLevels":6,"minArray":["",0,0,0,0,0,1],"secArray":["",8,9,9,9,9,40]})";

const Place places[] = {
    recipe(recipes::cone1Course),
    recipe(recipes::cone2Course),
    recipe(recipes::cone3Course),
    recipe(recipes::cone4Course),
    recipe(recipes::brownieCourse),
    recipe(recipes::cupcakeCourse),
    {"Table", 13, [](int number, const support::Setup& setup) { return std::make_shared<table::Chef>(number, setup); },
     withAds(shell::AdOffer::Off, {})},
    {"serving", 1, servingDay,
     withAds(shell::AdOffer::Rewarded, {{"levels", R"({"thatlevel": 5, "scCount": 240, "timeVar": 0})"}})},
    {"factoryTimed", 1, factoryRun("t1"), withAds(shell::AdOffer::Rewarded, {{"tamso", factoryStore}})},
    {"factoryFree", 1, factoryRun("t2"), withAds(shell::AdOffer::Rewarded, {{"tamso", factoryStore}})},
    {"partyLevel", 1, partyRound("playGame_btn"), withAds(shell::AdOffer::Off, {{"partyMode", partyStore}})},
    {"partyFreePlay", 1, partyRound("freeGame_btn"), withAds(shell::AdOffer::Off, {{"partyMode", partyStore}})},
};

/// The monkey at play, and what replays its step: a crash under the sanitizers leaves no time for a test's own
/// message, so it prints these after its report.
const game::Monkey* loose = nullptr;
std::string replayLoose;

void printWhatReplaysIt() {
    if (loose) std::cerr << "\nthe last actions:\n" << loose->lastActions() << "replay: " << replayLoose << std::endl;
}

/// Ends a visit that has taken as long as only a hung game would, once it has printed what replays it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : limit_(limit), thread_([this](const std::stop_token& stop) { watch(stop); }) {}

    /// The visit that begins now has the whole limit.
    void restart() {
        const std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + limit_;
    }

private:
    void watch(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) {
            if (std::chrono::steady_clock::now() < deadline_) continue;
            std::cerr << "\nno end after " << limit_.count() << " s: a hang" << std::flush;
            printWhatReplaysIt();
            std::abort();
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    std::jthread thread_;
};

/// A few steps of a place, first to last, as one test.
struct Part {
    const Place* place;
    int first;
    int last;
};

std::ostream& operator<<(std::ostream& out, const Part& part) {
    out << part.place->name;
    if (part.first > 1 || part.last < part.place->steps) out << "_steps" << part.first << "to" << part.last;
    return out;
}

std::vector<Part> parts() {
    // About a minute and a half of a busy machine in the normal build, where pictures are drawn.
    constexpr int stepsAPart = 3;
    std::vector<Part> all;
    for (const Place& place : places) {
        for (int first = 1; first <= place.steps; first += stepsAPart)
            all.push_back({&place, first, std::min(place.steps, first + stepsAPart - 1)});
    }
    return all;
}

class StepMonkey : public testing::TestWithParam<Part> {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(printWhatReplaysIt);
#endif
    }
};

/// Pictures drawn at both qualities cost several times the play itself, and many times more under the sanitizers, whose
/// round leaves them to the renderer's own tests.
#if defined(__SANITIZE_ADDRESS__)
constexpr int picturesDrawn = 0;
#else
constexpr int picturesDrawn = 6;
#endif

/// Draws the game on every `every`th picture, as a window that falls behind would, once fast and once sharp, so that
/// after a visit both can be held against a fresh picture.
class Onlookers {
public:
    explicit Onlookers(int every) : every_(every) {}

    void look(const support::Player& player) {
        if (++seen_ % every_ == 0) draw(player);
    }

    /// What differs from a fresh picture, if anything.
    std::string differences(const support::Player& player) {
        draw(player);
        std::string found;
        for (const auto& [renderer, quality] :
             {std::pair{fast_.get(), Renderer::Quality::Fast}, {sharp_.get(), Renderer::Quality::Sharp}}) {
            const support::Difference difference = support::fromFresh(*renderer, quality, player.stage().root());
            if (difference.pixels > 0)
                found += fmt::format("{}: {}\n", quality == Renderer::Quality::Fast ? "fast" : "sharp",
                                     difference.describe());
        }
        return found;
    }

private:
    using Renderer = render::Renderer;

    void draw(const support::Player& player) {
        // A game that was quit and started again is a new stage.
        if (std::exchange(stage_, &player.stage()) != &player.stage()) {
            fast_ = std::make_unique<Renderer>(support::studio(), width, height);
            sharp_ = std::make_unique<Renderer>(support::studio(), width, height);
        }
        fast_->draw(player.stage().root(), Renderer::Quality::Fast);
        sharp_->draw(player.stage().root(), Renderer::Quality::Sharp);
    }

    /// Pixels that are not whole units of the stage, and few of them.
    static constexpr int width = 480;
    static constexpr int height = 270;

    int every_;
    int seen_ = 0;
    const engine::Stage* stage_ = nullptr;
    std::unique_ptr<Renderer> fast_;
    std::unique_ptr<Renderer> sharp_;
};

/// What lives on the mode select once it is quiet: it shows nothing that moves.
engine::Census atModeSelect(support::Player& player) {
    constexpr double quietMs = 2000;
    if (player.page() != "selectPage") player.toModeSelect();
    player.waitFor("cooking_btn");
    player.wait(quietMs);
    return player.stage().census();
}

std::string describe(const engine::Census& census) {
    return fmt::format("{} nodes, {} listeners, {} timers, {} other jobs", census.nodes, census.listeners,
                       census.timers, census.otherJobs);
}

/// Where the game stands, as the player sees it: the page and its game piece ("conenew1.level7", "Table.Table14").
struct Standing {
    std::string page;
    std::string piece;

    explicit Standing(const support::Player& player) : page(player.page()), piece(player.piece()) {}
    bool operator==(const Standing&) const = default;
};

TEST_P(StepMonkey, BreaksNothingLeavesNothingAndCanAlwaysGetHome) {
    // Most presses that would end the step go elsewhere, and when it has ended all the same, the step is reached
    // again until it has had its actions.
    constexpr double staying = 0.95;
    const Place& place = *GetParam().place;
    const int seed = game::setting("MONKEY_SEED", todaysSeed());
    const int actions = game::setting("MONKEY_ACTIONS", 300);
    const int only = game::setting("MONKEY_STEP", 0);
    const int pictures = game::setting("MONKEY_PICTURES", picturesDrawn);
    const int mostVisits = std::max(5, actions / 15);
    // Many times what a visit takes under the sanitizers on a busy machine: only a hung game takes as long.
    Watchdog watchdog(std::chrono::seconds(900 + actions));
    for (int number = GetParam().first; number <= GetParam().last; ++number) {
        if (only && number != only) continue;
        const std::string replay = fmt::format(
            "MONKEY_SEED={} MONKEY_STEP={} MONKEY_ACTIONS={} MONKEY_PICTURES={} build-sanitize/game_tests "
            "--gtest_filter='*StepMonkey*{}*'",
            seed, number, actions, pictures, place.name);
        support::Setup setup = place.setup;
        setup.seed = static_cast<std::uint32_t>(seed * 100 + number);
        support::Player fresh(setup);
        std::unique_ptr<Onlookers> onlookers;
        if (pictures > 0) setup.spectator = [&onlookers](const support::Player& seen) { onlookers->look(seen); };
        const engine::Census before = atModeSelect(fresh);

        int onTheStep = 0;
        int visits = 0;
        bool failed = false;
        for (; onTheStep < actions && visits < mostVisits && !failed; ++visits) {
            // Printed beforehand, since a crash or a hang leaves no time for it.
            std::cout << place.name << " step " << number << ", seed " << seed << ", visit " << visits + 1 << std::endl;
            watchdog.restart();
            onlookers = std::make_unique<Onlookers>(pictures);
            const PlayerPtr player = place.reach(number, setup);
            const Standing step(*player);
            game::Monkey monkey(*player, setup.seed + 7919 * visits);
            monkey.stayOnTheStep(staying);
            loose = &monkey;
            replayLoose = replay;
            const auto failure = [&] {
                return fmt::format("\n{} step {}, visit {}; the last actions:\n{}replay: {}", place.name, number,
                                   visits + 1, monkey.lastActions(), replay);
            };
            try {
                onTheStep += monkey.play(actions - onTheStep, [&] { return Standing(*player) == step; });
                if (pictures > 0) {
                    EXPECT_EQ(onlookers->differences(*player), "") << "the pictures drawn frame by frame" << failure();
                }
                monkey.findTheTitleOrModeSelect();
                const std::string after = describe(atModeSelect(*player));
                failed = after != describe(before);
                EXPECT_EQ(after, describe(before)) << "on the mode select" << failure();
            } catch (const std::exception& error) {
                failed = true;
                ADD_FAILURE() << error.what() << failure();
            }
            loose = nullptr;
        }
        std::cout << fmt::format("  {} actions on the step in {} visits\n", onTheStep, visits);
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, StepMonkey, testing::ValuesIn(parts()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
