/*
 * Checks which node a point on the stage picks and which listeners then hear the pointer. The
 * tests share one fixture, which builds a small scene from text and keeps references into it.
 * Listeners append names to the scene's log, so a test presses, moves or releases at stage
 * coordinates, lets time pass where it matters, and compares the log. The later tests cover spells
 * in which a node takes no press.
 */
#include <gmock/gmock.h>

#include "support/scene.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The square drawing is 100 wide and centred on its node. With the tray at x 600 and scale 2, the
// cup covers 500 to 700 and the handle, at 600 + 2 * 100, covers 700 to 900. The hand lies over
// the cup but takes no touch, and the blocker starts hidden.
struct Pointing : testing::Test, support::Scene {
    Pointing()
        : Scene(R"(
table:
  children:
    - {name: plate, art: test#square, at: [200, 200]}
    - {name: ring, art: test#ring, at: [200, 200]}
    - name: tray
      at: [600, 200]
      scale: 2
      children: [{name: cup, art: test#square}, {name: handle, art: test#square, x: 100}]
    - {name: hand, art: test#square, at: [600, 200], touch: false}
    - {name: blocker, area: [0, 0, 1280, 768], visible: false}
)") {}

    std::string pick(Point point) { return input.pick(point).name(); }
    void note(Node& node, Pointer event, const std::string& entry, int priority = 0) {
        scope.on(
            node, event, [this, entry](PointerEvent&) { log.push_back(entry); }, priority);
    }

    // Initialised in the order declared, after the base Scene has built the stage, so table must
    // stay above tray and tray above cup.
    Clip& table = add("table");
    Node& tray = table.child("tray");
    Node& cup = tray.child("cup");
    Input& input = stage.input();
};

TEST_F(Pointing, TheTopmostInkTakesIt) {
    EXPECT_EQ(pick({200, 200}), "plate");
    EXPECT_EQ(pick({290, 200}), "ring");
    EXPECT_EQ(pick({600, 200}), "cup");
    cup.hide();
    EXPECT_EQ(pick({600, 200}), "");
    // A hidden child still counts in the bounds: without the cup they would start at 700 and be
    // 200 wide.
    EXPECT_EQ(tray.bounds(), (Rect{500, 100, 400, 200}));
    table.child("blocker").show();
    EXPECT_EQ(pick({200, 200}), "blocker");
    table.child("plate").raise();
    EXPECT_EQ(pick({200, 200}), "plate");
}

TEST_F(Pointing, EventsBubbleByPriorityUntilStopped) {
    // The next line has the same node, event and priority, so its listener takes the place of this
    // one.
    note(cup, Pointer::Press, "replaced");
    note(cup, Pointer::Press, "cup");
    // Runs after the listener at 10 and before the one at 0. The listener it adds to the tray is
    // still heard, because the event reaches the parent later. The table then stops it short of
    // the root.
    scope.on(
        cup, Pointer::Press, [&](PointerEvent&) { note(tray, Pointer::Press, "added meanwhile"); }, 5);
    note(cup, Pointer::Press, "first", 10);
    scope.on(table, Pointer::Press, [](PointerEvent& event) { event.stopPropagation(); });
    note(stage.root(), Pointer::Press, "stage");
    input.press({600, 200});
    EXPECT_THAT(log, ElementsAre("first", "cup", "added meanwhile"));
}

TEST_F(Pointing, AThingOfManyDrawingsIsHoveredAndClickedAsOne) {
    for (const auto& [event, name] :
         {std::pair{Pointer::Over, "over"}, {Pointer::Out, "out"}, {Pointer::Click, "click"}}) {
        note(tray, event, name);
    }
    tray.setHandCursor(true);
    // Pressed on the cup and released on the handle, this is still one click for the tray, and
    // crossing between them gives no second over.
    input.press({600, 200});
    input.release({800, 200});
    EXPECT_TRUE(input.wantsHandCursor());
    input.press({800, 200});
    input.release({200, 200});
    EXPECT_FALSE(input.wantsHandCursor());
    EXPECT_THAT(log, ElementsAre("over", "click", "out"));
}

TEST_F(Pointing, TheRestingPointerNoticesWhatComesUnderItOrLeavesIt) {
    Node& plate = table.child("plate");
    for (Node* node : {&plate, &cup}) {
        note(*node, Pointer::Over, node->name() + " over");
        note(*node, Pointer::Out, node->name() + " out");
    }
    input.move({900, 600});
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps{
        {[&] {
             plate.moveTo({900, 600});
         },
         {"plate over"}},
        {[&] { tray.setRotation(10); }, {}},
        {[&] {
             plate.moveTo({200, 200});
         },
         {"plate out"}},
        // Moved while its parent had changed, then carried to another parent under the pointer.
        {[&] {
             tray.setAlpha(0.5);
             // Read in the tray's space, this is far from the pointer. Adding the cup to the table
             // keeps the numbers, and there they name the point where the pointer rests.
             cup.moveTo({900, 600});
             table.add(cup);
         },
         {"cup over"}},
        {[&] {
             cup.moveTo({0, 0});
             for (int step = 0; step < 40; ++step) tray.child("handle").setX(step);
         },
         {"cup out"}},
    };
    for (const auto& [change, heard] : steps) {
        log.clear();
        change();
        waitFrames(1);
        EXPECT_EQ(log, heard);
    }
}

TEST_F(Pointing, ADragOutlivesTheReleaseAndMovesBeforeThePick) {
    scope.drag(cup);
    note(cup, Pointer::Release, "cup");
    input.press({1000, 600});
    input.release({900, 500});
    // The cup's origin follows the pointer, worked out in the tray's space: (900 - 600) / 2 = 150
    // and (500 - 200) / 2 = 150.
    EXPECT_EQ(cup.position(), (Point{150, 150}));
    EXPECT_THAT(log, ElementsAre("cup"));
    input.move({700, 300});
    EXPECT_EQ(cup.position(), (Point{50, 50})) << "still carried after the release";

    Node& plate = table.child("plate");
    // With false the plate keeps its distance from the pointer, so a move of 10 shifts it by 10.
    // The new drag also ends the cup's.
    scope.drag(plate, false);
    input.move({710, 300});
    EXPECT_EQ(plate.position(), (Point{210, 200}));
    EXPECT_EQ(cup.position(), (Point{50, 50}));
}

TEST_F(Pointing, ListenersHearOneMoveAFrame) {
    std::vector<double> heard;
    scope.on(stage.root(), Pointer::Move, [&](PointerEvent& event) { heard.push_back(event.position.x); });
    scope.drag(tray);
    // The first move is heard at once. Those to 2 and 3 wait for the next frame, which passes on
    // the latest, and the later move to 4 is still waiting at the end. The dragged tray follows
    // without waiting.
    for (const double x : {1, 2, 3}) input.move({x, 0});
    EXPECT_EQ(tray.x(), 3);
    waitFrames(1);
    input.move({4, 0});
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(Pointing, ATapActsOnce) {
    scope.onTap(cup, Scene::note("tap"));
    EXPECT_TRUE(cup.handCursor());
    input.press({600, 200});
    input.press({600, 200});
    EXPECT_THAT(log, ElementsAre("tap"));
    EXPECT_FALSE(cup.handCursor());
}

TEST_F(Pointing, ACancelledPressEndsUnheardByWhatItReached) {
    for (const auto& [event, name] : {std::pair{Pointer::Release, "cup release"}, {Pointer::Click, "cup click"}}) {
        note(cup, event, name);
    }
    note(stage.root(), Pointer::Release, "release");
    input.press({600, 200});
    // Together, the cancel and the stray release after it bring the root one release and the cup
    // nothing. The next full press must work as usual.
    input.cancel();
    EXPECT_FALSE(input.down());
    input.release({600, 200});
    input.press({600, 200});
    input.release({600, 200});
    EXPECT_THAT(log, ElementsAre("release", "cup release", "release", "cup click"));
}

TEST_F(Pointing, ADeafBranchTakesNoPressUntilItsTime) {
    note(cup, Pointer::Press, "press");
    note(cup, Pointer::Release, "release");
    input.deafen(tray, 100);
    EXPECT_EQ(pick({200, 200}), "plate");
    EXPECT_EQ(&input.pick({600, 200}), &stage.root());
    input.press({600, 200});
    wait(200);
    input.release({600, 200});
    EXPECT_THAT(log, IsEmpty());
    input.press({600, 200});
    input.release({600, 200});
    EXPECT_THAT(log, ElementsAre("press", "release"));
}

TEST_F(Pointing, WhatAGoneLayerLayOverTakesNoPressUntilADoubleTapsTimeAfterItAndWhatShowsLaterTakesOne) {
    Node& plate = table.child("plate");
    Node& blocker = table.child("blocker");
    note(plate, Pointer::Press, "plate");
    note(tray.child("handle"), Pointer::Press, "handle");
    note(blocker, Pointer::Press, "blocker");
    plate.moveTo({600, 200});
    // Called while the cup still shows, so that the plate below goes deaf once the cup hides. The
    // handle was not under the cup and takes its press at once.
    input.uncover(cup);
    cup.hide();
    EXPECT_TRUE(input.deaf(plate));
    input.press({800, 200});
    input.release({800, 200});
    wait(Input::doubleTapMs - 1);
    input.press({600, 200});
    input.release({600, 200});
    wait(1);
    input.press({600, 200});
    input.release({600, 200});
    EXPECT_THAT(log, ElementsAre("handle", "plate"));

    // Shown in the quiet spell of the next close: the cup itself, then a layer above it all.
    input.uncover(cup);
    cup.hide();
    cup.show();
    EXPECT_EQ(pick({600, 200}), "cup");
    cup.hide();
    blocker.show();
    EXPECT_EQ(pick({600, 200}), "blocker");
    blocker.hide();
    EXPECT_EQ(&input.pick({600, 200}), &stage.root());
}

TEST_F(Pointing, WhatASlidingLayerUncoversTakesAPressADoubleTapsTimeAfterTheLayerHasLeftIt) {
    Node& plate = table.child("plate");
    plate.moveTo({700, 200});
    // Widens the plate to 380, from 510 to 890, so the tray, from 500 to 900, hides it whole at
    // first. The tray moves one unit a millisecond, so its left edge passes 520 after about 20 ms
    // and 880 after about 380 ms.
    plate.setScale(3.8, 1);
    note(plate, Pointer::Press, "plate");
    note(cup, Pointer::Press, "cup");
    const engine::Tween away{.x = 1600, .ms = 1000, .ease = Ease::Linear};
    input.uncover(tray, scope.tween(tray, away));
    // Where the plate shows again, and where it takes a press, frame by frame.
    const Point points[] = {{520, 200}, {880, 200}};
    std::vector<double> shown(2, 0);
    std::vector<double> taken(2, 0);
    const double start = stage.clock().now();
    while (stage.clock().now() < start + away.ms + 2 * Input::doubleTapMs) {
        const double now = stage.clock().now() - start;
        if (now < away.ms) {
            EXPECT_EQ(&input.pick(tray.toStage()), &stage.root()) << "the tray as it goes";
        }
        for (std::size_t index = 0; index < 2; ++index) {
            // The call to under finds the plate even while it is deaf and pick does not, so the
            // two times differ by the length of the quiet spell.
            if (shown[index] == 0 && &input.under(points[index]) == &plate) shown[index] = now;
            if (taken[index] == 0 && &input.pick(points[index]) == &plate) taken[index] = now;
        }
        waitFrames(1);
    }
    EXPECT_LT(shown[0], shown[1]);
    for (std::size_t index = 0; index < 2; ++index) {
        EXPECT_GT(shown[index], 0);
        EXPECT_GE(taken[index] - shown[index], Input::doubleTapMs);
        EXPECT_LE(taken[index] - shown[index], Input::doubleTapMs + frameMs);
    }

    // Sent away again, and brought back before it is gone: it takes a press at once, where it lay as well.
    input.uncover(tray, scope.tween(tray, {.x = 1600, .ms = 1000}));
    waitFrames(2);
    // Takes over the tray's x from the tween that uncover was given, which calls off the leaving.
    // The three frames below last 125 ms at 24 a second, enough for the way back.
    scope.tween(tray, {.x = 600, .ms = 100});
    input.press(tray.toStage());
    input.release(tray.toStage());
    waitFrames(3);
    input.press({600, 200});
    EXPECT_THAT(log, ElementsAre("cup", "cup"));
}

TEST_F(Pointing, DropTestsUseStageBoundsAcrossRotations) {
    Node& plate = table.child("plate");
    plate.moveTo({440, 200});
    EXPECT_FALSE(plate.overlaps(cup));
    // Unturned, the plate reaches to 490 and the cup starts at 500. At 45 degrees its half width
    // grows from 50 to about 70.7, so its bounds reach about 510.7.
    plate.setRotation(45);
    EXPECT_TRUE(plate.overlaps(cup));
}

}  // namespace
