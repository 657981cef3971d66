#include <gmock/gmock.h>

#include "render/renderer.h"
#include "support/assets.h"
#include "support/player.h"

namespace {

using engine::Rect;
using render::Renderer;

/// The real game, drawn as the window draws it: after every slice of time that passes.
struct Watching : testing::Test {
    void look(const support::Player& seen) {
        const std::vector<Rect> drawn = renderer.draw(seen.stage().root(), quality);
        damage.insert(damage.end(), drawn.begin(), drawn.end());
        renderer.catchUp();
    }

    /// Of the pixels, in a grid, those in which the picture drawn bit by bit differs from one drawn afresh.
    int differingPixels() {
        Renderer fresh(support::studio(), 1280, 768);
        fresh.draw(player.stage().root(), Renderer::Quality::Sharp);
        int differing = 0;
        for (int y = 0; y < 768; y += 3) {
            for (int x = 0; x < 1280; x += 3) {
                const engine::Color one = renderer.pixel(x, y);
                const engine::Color other = fresh.pixel(x, y);
                differing += std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                                 std::abs(one.blue() - other.blue()) >
                             24;
            }
        }
        return differing;
    }

    Renderer renderer{support::studio(), 1280, 768};
    /// Sharp pictures can be held against fresh ones pixel for pixel.
    Renderer::Quality quality = Renderer::Quality::Fast;
    /// The rectangles drawn since it was last cleared.
    std::vector<Rect> damage;
    support::Player player{{.spectator = [this](const support::Player& seen) { look(seen); }}};
};

TEST_F(Watching, AStillScreenIsNotDrawnAgain) {
    player.toTitle();
    player.waitFor("play_btn");
    player.tap("play_btn");
    for (const char* button : {"cooking_btn", "backbtn1"}) {
        player.waitFor(button);
        player.wait(3000);
        const Renderer::Work before = renderer.work();
        player.wait(1000);
        EXPECT_EQ(renderer.work().lists, before.lists) << "before " << button;
        EXPECT_EQ(renderer.work().pictures, before.pictures) << "before " << button;
        player.tap(button);
    }
}

TEST_F(Watching, EveryChangeIsDrawnOnTheFrameItHappens) {
    quality = Renderer::Quality::Sharp;
    player.toTitle();
    player.waitFor("play_btn");
    // The cook, her whisk and the twinkles move on most frames.
    for (int frame = 0; frame < 72; ++frame) {
        player.waitFrames(1);
        if (frame % 4 == 0) {
            EXPECT_EQ(differingPixels(), 0) << "frame " << frame;
        }
    }
    const engine::Point button = player.centreOf("play_btn");
    player.move(button);
    damage.clear();
    player.waitFrames(1);
    EXPECT_TRUE(std::ranges::any_of(damage, [&](const Rect& rect) { return rect.contains(button); }))
        << "hovering over Play";
    EXPECT_EQ(differingPixels(), 0);
}

}  // namespace
