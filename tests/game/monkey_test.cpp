/*
 * Lets the monkey loose on whole games, ten minutes of game time a seed, under each of three ad
 * settings, then has it find its way back to the title. An exception on the way fails that seed,
 * and the next one still runs.
 */
#include "game/monkey.h"

#include <gtest/gtest.h>

namespace {

using shell::AdOffer;

class MonkeyRun : public testing::TestWithParam<AdOffer> {};

// For a long run: MONKEY_SEED=100 MONKEY_RUNS=40 ctest --preset sanitize -R Monkey -j3
TEST_P(MonkeyRun, BreaksNothingAndCanAlwaysGetHome) {
    constexpr double runMs = 10 * 60 * 1000;
    // Keeps the seeds of the ad settings 1000 apart: with MONKEY_SEED=100, the setting whose value
    // is 2 starts at 2100.
    const int first = game::setting("MONKEY_SEED", 1) + 1000 * static_cast<int>(GetParam());
    for (int seed = first; seed < first + game::setting("MONKEY_RUNS", 1); ++seed) {
        // Printed beforehand, since a crash leaves no time for it.
        std::cout << "seed " << seed << std::endl;
        // The seed picks the setup too: seed 4 plays without a microphone and with no levels
        // stored, seed 5 with both.
        support::Player player(
            {.settings = {.ads = GetParam()},
             .device = {.microphone = seed % 4 != 0},
             .seed = static_cast<std::uint32_t>(seed),
             .stores = {{"levels", seed % 2 ? R"({"recipe2loc2": 2, "recipe3loc3": 2, "recipe4loc4": 2})" : "{}"}}});
        game::Monkey monkey(player, static_cast<std::uint32_t>(seed));
        EXPECT_NO_THROW({
            monkey.playFor(runMs);
            monkey.findTheTitle();
        }) << "seed "
           << seed;
        std::cout << "visited " << monkey.visited().size() << ":";
        for (const std::string& place : monkey.visited()) std::cout << ' ' << place;
        std::cout << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P(Ads, MonkeyRun, testing::Values(AdOffer::Rewarded, AdOffer::All, AdOffer::Off),
                         [](const auto& info) {
                             return info.param == AdOffer::Rewarded ? "Rewarded"
                                    : info.param == AdOffer::All    ? "All"
                                                                    : "Off";
                         });

}  // namespace
