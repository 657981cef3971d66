// Every picture drawn frame by frame, as the window draws it, held against a fresh one of the same moment over the
// benchmark's tours, at 1920 x 1080, where pixels are not whole units of the stage. In sharp quality they are equal
// pixel for pixel; in fast quality they are equal but where a thing that grows or turns is drawn from a stretched
// raster.
//
// FRESH_TOURS=all compares every fifth picture of every tour. Otherwise, to spare time, every 25th picture of the
// menus, of the title, whose animations come round again, and of the brownies, whose pouring, dragging and cut bowls
// differed; under the sanitizers the menus and the title only.
// A long tour is played in parts side by side: each draws every picture, and compares its share of them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "benchmark/tours.h"
#include "render/fresh_picture.h"
#include "support/assets.h"

namespace {

using render::Renderer;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

struct Watch {
    std::string tour;
    Renderer::Quality quality;
    int part = 0;
    int parts = 1;
};

std::ostream& operator<<(std::ostream& out, const Watch& watch) {
    out << watch.tour << (watch.quality == Renderer::Quality::Sharp ? "Sharp" : "Fast");
    if (watch.parts > 1) out << "_" << watch.part + 1 << "of" << watch.parts;
    return out;
}

class FreshPicture : public testing::TestWithParam<Watch> {};

TEST_P(FreshPicture, EqualsEveryPictureDrawnFrameByFrame) {
    const Watch& watch = GetParam();
    const bool all = std::getenv("FRESH_TOURS") != nullptr;
    if (!all && watch.tour != "menus" && watch.tour != "title" && (sanitized || watch.tour != "Brownie"))
        GTEST_SKIP() << "FRESH_TOURS=all compares every tour";
    const int comparedEvery = all ? 5 : 25;
    const auto tours = benchmark::tours();
    const auto tour = std::ranges::find(tours, watch.tour, &benchmark::Tour::name);
    ASSERT_NE(tour, tours.end());

    Renderer renderer(support::studio(), 1920, 1080);
    int pictures = 0;
    int turns = 0;
    int compared = 0;
    int differing = 0;
    std::string most;
    int mostPixels = 0;
    const auto spectator = [&](const support::Player& player) {
        renderer.draw(player.stage().root(), watch.quality);
        renderer.catchUp();
        if (++pictures % comparedEvery || turns++ % watch.parts != watch.part) return;
        ++compared;
        const support::Difference difference = support::fromFresh(renderer, watch.quality, player.stage().root());
        if (difference.pixels == 0) return;
        const std::string where =
            fmt::format("{} {} at {:.0f} ms: {}", player.page(), player.piece(), player.now(), difference.describe());
        if (differing++ < 5) std::cout << where << std::endl;
        if (difference.pixels > std::exchange(mostPixels, std::max(mostPixels, difference.pixels))) most = where;
    };
    tour->play({.spectator = spectator});
    std::cout << fmt::format("{}: {} of {} pictures differ\n", testing::PrintToString(watch), differing, compared);
    EXPECT_EQ(differing, 0) << "of " << compared << "; the most: " << most;
}

std::vector<Watch> watches() {
    // Drawing the brownie's pictures takes about a quarter of its time, comparing them the rest.
    constexpr int brownieParts = 3;
    std::vector<Watch> all;
    for (const benchmark::Tour& tour : benchmark::tours()) {
        const int parts = tour.name == "Brownie" ? brownieParts : 1;
        for (const auto quality : {Renderer::Quality::Sharp, Renderer::Quality::Fast}) {
            for (int part = 0; part < parts; ++part) all.push_back({tour.name, quality, part, parts});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(OverTheTours, FreshPicture, testing::ValuesIn(watches()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
