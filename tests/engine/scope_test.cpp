/*
 * Checks timers, tweens and the scopes that own them against a clock that moves when the test
 * calls wait. Callbacks append to the scene's log, whose content and order show what ran and what
 * was dropped. Scopes nest, so closing or pausing the scene's scope also acts on the part made
 * from it.
 */
#include <gmock/gmock.h>

#include "engine/ease.h"
#include "support/scene.h"

namespace {

using namespace engine;
using support::Scene;
using testing::ElementsAre;

TEST(Clock, RunsTheSameHoweverTimeIsSliced) {
    const auto run = [](int slices) {
        Scene scene;
        Node& node = scene.stage.root().make();
        const auto stamp = [&] {
            scene.log.push_back(std::to_string(scene.stage.clock().now()) + ' ' + std::to_string(node.x()));
        };
        scene.scope.every(300, stamp);
        // One second holds three stamps from the 300 ms timer and one that comes 15 ms after the
        // tween's end, which makes the four entries expected below. Each stamp includes the node's
        // x, so the tween's progress is compared as well as the times.
        scene.scope.tween(node, {.x = 100, .ms = 710}, [&] { scene.scope.after(15, stamp); });
        for (int i = 0; i < slices; ++i) scene.wait(1000.0 / slices);
        EXPECT_EQ(scene.stage.clock().frames(), 24);
        return scene.log;
    };
    EXPECT_EQ(run(1).size(), 4U);
    EXPECT_EQ(run(1), run(60));
}

TEST(Clock, ADelayOfZeroRunsAfterTheHandler) {
    Scene scene;
    scene.scope.after(10, [&] {
        // A delay of zero is queued, not called on the spot, yet it still runs within the same
        // wait.
        scene.scope.after(0, scene.note("delay"));
        scene.log.emplace_back("handler");
    });
    scene.wait(10);
    EXPECT_THAT(scene.log, ElementsAre("handler", "delay"));
}

TEST(Scope, ClosingEndsEverythingForGood) {
    Scene scene;
    Node& root = scene.stage.root();
    Scope part(scene.scope);
    // Registered before the other callback for the same instant, so it runs first and the second
    // must be dropped although it is already due. The close comes before the first frame, which
    // leaves the cleanup as the one entry.
    scene.scope.after(10, [&] { scene.scope.close(); });
    scene.scope.after(10, scene.note("same instant"));
    part.eachFrame(scene.note("frame"));
    part.onPress(root, scene.note("press"));
    part.tween(root.make(), {.x = 5, .ms = 20}, scene.note("tween"));
    part.drag(root.make());
    part.onEnd(scene.note("cleanup"));
    scene.wait(10);
    part.after(0, scene.note("started too late"));
    scene.wait(100);
    scene.stage.input().press({1, 1});
    EXPECT_THAT(scene.log, ElementsAre("cleanup"));
    EXPECT_EQ(scene.stage.input().dragged(), nullptr);
}

TEST(Census, CountsWhatLivesUntilItEnds) {
    Scene scene;
    const Census before = scene.stage.census();
    Node& root = scene.stage.root();
    Scope part(scene.scope);
    Node& moved = root.make();
    part.after(10, [] {});
    part.every(10, [] {});
    part.tween(moved, {.x = 5, .ms = 1000});
    part.onPress(root, [] {});
    part.eachFrame([] {});
    part.drag(root.make());
    const auto grown = [&] {
        const Census& now = scene.stage.census();
        return std::vector{now.nodes - before.nodes, now.listeners - before.listeners, now.timers - before.timers,
                           now.otherJobs - before.otherJobs};
    };
    EXPECT_THAT(grown(), ElementsAre(2, 2, 3, 1)) << "nodes, listeners, timers, others";
    // The delay is spent after one run, while the repeating timer set for the same 10 ms stays and
    // goes on counting.
    scene.wait(10);
    EXPECT_THAT(grown(), ElementsAre(2, 2, 2, 1)) << "the delay has run";

    part.close();
    root.removeChildren();
    // Removed nodes may outlive the call that removes them, so the stage has to settle before the
    // counts can match the start.
    scene.stage.settle();
    EXPECT_EQ(scene.stage.census(), before);
}

TEST(Scope, APauseHoldsItsTime) {
    Scene scene;
    Scope part(scene.scope);
    part.after(100, scene.note("due"));
    scene.wait(60);
    scene.scope.setPaused(true);
    scene.wait(500);
    scene.scope.setPaused(false);
    // 60 ms before the pause and 39 after it make 99, one short of the delay. The 500 ms in
    // between do not count.
    scene.wait(39);
    EXPECT_THAT(scene.log, ElementsAre());
    scene.wait(1);
    EXPECT_THAT(scene.log, ElementsAre("due"));
}

TEST(Tween, EasesOutEndsExactlyAndTakesItsTime) {
    Scene scene;
    Node& node = scene.stage.root().make();
    scene.scope.tween(node, {.x = 100, .ms = 1000});
    // The delay is added to the running time: 300 + 700 ends at 1000, together with the other two
    // tweens.
    scene.scope.tween(node, {.y = 0.1, .ms = 700, .delay = 300, .ease = Ease::ElasticInOut});
    scene.scope.tween(node, {.alpha = 1, .ms = 1000}, scene.note("unchanged"));
    scene.wait(500);
    // Without a named ease the tween slows towards its end: halfway it has covered 1 - 0.5 * 0.5 =
    // 0.75 of the way.
    EXPECT_DOUBLE_EQ(node.x(), 75);
    EXPECT_THAT(scene.log, ElementsAre());
    scene.wait(500);
    EXPECT_EQ(node.position(), (Point{100, 0.1}));
    EXPECT_THAT(scene.log, ElementsAre("unchanged"));
}

TEST(Tween, EachEaseFollowsItsCurveAndEndsExactly) {
    // Each row holds an ease, a time from 0 to 1 and the share of the way covered by then.
    // StrongIn is a fifth power, 0.5^5 = 0.03125. The Back and Elastic eases may leave the range
    // from 0 to 1 on the way, but the ends must be exact.
    const std::tuple<Ease, double, double> cases[] = {
        {Ease::Linear, 0.3, 0.3},          {Ease::Hold, 0.99, 0},
        {Ease::QuadIn, 0.5, 0.25},         {Ease::QuadInOut, 0.25, 0.125},
        {Ease::CubicIn, 0.5, 0.125},       {Ease::CubicOut, 0.5, 0.875},
        {Ease::CubicInOut, 0.75, 0.9375},  {Ease::StrongIn, 0.5, 0.03125},
        {Ease::StrongOut, 0.5, 0.96875},   {Ease::StrongInOut, 0.25, 0.015625},
        {Ease::BackIn, 0.5, -0.0876975},   {Ease::BackOut, 0.5, 1.0876975},
        {Ease::BackInOut, 0.5, 0.5},       {Ease::ElasticIn, 0.5, -0.015625},
        {Ease::ElasticOut, 0.5, 1.015625}, {Ease::ElasticInOut, 0.5, 0.5},
    };
    for (const auto& [ease, time, share] : cases) {
        EXPECT_NEAR(eased(ease, time), share, 1e-6) << static_cast<int>(ease) << " at " << time;
        EXPECT_EQ(eased(ease, 0), 0) << static_cast<int>(ease);
        EXPECT_EQ(eased(ease, 1), 1) << static_cast<int>(ease);
    }
}

TEST(Tween, YoyoComesBack) {
    Scene scene;
    Node& node = scene.stage.root().make();
    // One repeat means two passes, there and back, so the tween takes 200 ms and reports its end
    // once.
    scene.scope.tween(node, {.x = 10, .ms = 100, .repeat = 1, .yoyo = true}, scene.note("done"));
    scene.wait(100);
    EXPECT_EQ(node.x(), 10);
    scene.wait(100);
    EXPECT_EQ(node.x(), 0);
    EXPECT_THAT(scene.log, ElementsAre("done"));
}

TEST(Tween, ReplacedAndKilledOnesNeverComplete) {
    Scene scene;
    Node& node = scene.stage.root().make();
    Node& other = scene.stage.root().make();
    scene.scope.tween(node, {.rotation = -60, .ms = 1000}, scene.note("replaced"));
    scene.scope.tween(node, {.x = 5, .ms = 1000}, scene.note("other property"));
    scene.scope.tween(other, {.x = 5, .ms = 1000}, scene.note("killed with its node"));
    Task single = scene.scope.tween(node, {.y = 5, .ms = 1000}, scene.note("cancelled"));
    scene.scope.tween(node, {.alpha = 0, .ms = 5000}, scene.note("killed with all"));
    scene.wait(500);
    // Starts at 500 ms on a property that is already being tweened, so it replaces the older
    // tween, whose callback is dropped. It ends at 1500 ms, just before everything left in the
    // scope is killed.
    scene.scope.tween(node, {.rotation = 0, .ms = 1000}, scene.note("back"));
    other.killTweens();
    single.cancel();
    scene.wait(1000);
    scene.scope.killTweens();
    scene.wait(5000);
    EXPECT_THAT(scene.log, ElementsAre("other property", "back"));
    EXPECT_EQ(node.rotation(), 0);
}

}  // namespace
