/*
 * Plays clips described in text and checks what their timelines do to children, cues and playback
 * as frames pass or code jumps about. The first document set serves most of the timeline tests,
 * under the name test, and the last tests turn to how documents are read and how faults in them
 * are reported. Frames pass when a test calls waitFrames, while a goto takes effect at once.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "device/files.h"
#include "support/scene.h"

namespace {

using namespace engine;
using support::Scene;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string documents = R"(
segments:
  frames: 10
  labels: {Open: 4}
  children:
    - {name: always, clip: {frames: 50}, keys: {1: {at: [0, 0]}, 5: {at: [40, 80]}}}
    - {name: late, clip: {frames: 50}, frames: 4-6}
    - {name: top, area: [0, 0, 1, 1]}
  cues: {1: stop, 4: {call: four}, 6: [stop, {sound: ding}], 8: play}
synced:
  frames: 9
  children:
    - {name: stretched, clip: {frames: 3, children: [{name: dot, area: [0, 0, 1, 1], keys: {1: {x: 0}, 3: {x: 80}}}]}, sync: stretch}
    - {name: looped, clip: {frames: 3, cues: {2: {call: never}}}, sync: loop}
jug:
  children:
    - {name: body, rotate: 30, children: [{rotate: 60, children: [{name: liquid, x: 100, upright: true, area: [0, 0, 40, 10]}]}]}
spinner: {frames: 8}
row:
  params: {gap: 10, prefix: cup}
  children:
    - {each: [{gap: 5}, {}], name: $prefix$n, area: [0, 0, 1, 1], y: $gap, step: [100, 0]}
)";

TEST(Timeline, CuesRunOnEveryEntryButNotOnStaying) {
    Scene scene(documents);
    Clip& clip = scene.add("segments");
    scene.scope.onCall(scene.stage.root(), "four", scene.note("four"));
    scene.scope.listen(scene.stage.soundCued, [&](const std::string& name) { scene.log.push_back(name); });

    EXPECT_FALSE(clip.gotoAndStop("open"));
    EXPECT_TRUE(clip.gotoAndStop("Open"));
    const auto late = clip.child("late").id();
    // The clip is already on frame 4, so neither this nor the next call runs the cue again or
    // makes a new late child. The second one does set the clip playing.
    clip.gotoAndStop(4);
    clip.gotoAndPlay(4);
    EXPECT_EQ(clip.child("late").id(), late);
    scene.scope.eachFrame(scene.note("frame"));
    scene.waitFrames(3);
    EXPECT_EQ(clip.frame(), 6);
    clip.gotoAndStop(4);
    // Within a frame the clip moves on before the frame callbacks run, which is why ding comes
    // ahead of the second frame entry. The stop on frame 6 holds the clip there during the third,
    // and going back to frame 4 is a new entry.
    EXPECT_THAT(scene.log, ElementsAre("four", "frame", "ding", "frame", "frame", "four"));
}

TEST(Timeline, AnUprightChildIsCarriedRoundWithoutTurning) {
    Scene scene(documents);
    const Rect liquid = scene.add("jug").child("body.liquid").bounds();
    // The turns of 30 and 60 add up to 90, which carries x 100 round to y 100. The width stays 40;
    // had the child turned too, it would be 10.
    EXPECT_NEAR(liquid.y, 100, 1e-6);
    EXPECT_NEAR(liquid.width, 40, 1e-6);
}

TEST(Timeline, ACueWinsOverTheGotoAndTheEndsAreHarmless) {
    Scene scene(documents);
    Clip& clip = scene.add("segments");
    // The cue on the frame reached has the last word: frame 6 stops a clip told to play, and frame
    // 8 starts one told to stop.
    clip.gotoAndPlay(6);
    EXPECT_FALSE(clip.playing());
    clip.gotoAndStop(8);
    EXPECT_TRUE(clip.playing());
    // Frames out of range are held to the first or last one, and nextFrame on the last does not
    // wrap round.
    clip.gotoAndStop(99);
    clip.nextFrame();
    EXPECT_EQ(clip.frame(), 10);
    clip.gotoAndStop(-3);
    EXPECT_EQ(clip.frame(), 1);
}

TEST(Timeline, ChildrenComeAndGoOrKeepWhatCodeSet) {
    Scene scene(documents);
    Clip& clip = scene.add("segments");
    Clip& always = clip.clip("always");
    EXPECT_EQ(clip.find("late"), nullptr);
    // Once code sets y, the keys leave y alone but still drive x. Frame 3 is halfway from key 1 to
    // key 5, so x is 20, and y stays 7 where the keys would give 40.
    always.setY(7);
    clip.gotoAndStop(3);
    EXPECT_EQ(always.position(), (Point{20, 7}));

    clip.gotoAndStop(5);
    const Handle late = clip.child("late");
    EXPECT_EQ(late->depth(), 1U);
    scene.waitFrames(2);
    EXPECT_EQ(clip.clip("late").frame(), 3);
    clip.gotoAndStop(7);
    EXPECT_TRUE(late) << "nothing is destroyed inside an event";
    scene.waitFrames(1);
    EXPECT_FALSE(late);
    // Three frames have passed since the start at 1. A child clip runs on its own time, whatever
    // its parent's stops and jumps.
    EXPECT_EQ(always.frame(), 4);
}

TEST(Timeline, AChildMovedToAnotherParentBelongsToItAlone) {
    Scene scene(documents);
    Clip& clip = scene.add("segments");
    clip.gotoAndStop(5);
    Clip& late = clip.clip("late");
    const auto id = late.id();
    Node& tray = scene.stage.root().make();
    Clip& always = clip.clip("always");
    tray.add(late);
    tray.insert(always, 0);
    late.setX(300);
    clip.gotoAndStop(1);
    // Frame 7 lies outside the range of late, so the timeline would take the child away here if it
    // still owned it.
    clip.gotoAndStop(7);
    scene.waitFrames(2);
    EXPECT_EQ(late.parent(), &tray);
    EXPECT_EQ(late.x(), 300);
    EXPECT_EQ(always.position(), (Point{40, 80})) << "no longer keyed by its old timeline";
    EXPECT_EQ(always.depth(), 0U);
    EXPECT_TRUE(late.playing());
    clip.gotoAndStop(5);
    EXPECT_NE(clip.clip("late").id(), id) << "the timeline makes itself a new one";
    EXPECT_EQ(late.parent(), &tray);
}

TEST(Timeline, AClipPlaysWhereverItIsMovedAndOnlyWhileItIsInTheTree) {
    Scene scene(documents);
    Node& left = scene.stage.root().make();
    Node& right = scene.stage.root().make();
    Clip& moved = left.addClip("test#spinner");
    Node& box = left.make();
    Clip& away = box.addClip("test#spinner");
    Clip& stopped = right.addClip("test#spinner");
    // What is taken out of the tree is kept to be put back.
    const std::vector held{box.shared_from_this(), right.shared_from_this()};
    stopped.stop();
    const auto frames = [&] { return std::vector{moved.frame(), away.frame(), stopped.frame()}; };

    right.add(moved);
    box.remove();
    scene.waitFrames(1);
    EXPECT_EQ(frames(), (std::vector{2, 1, 1}));
    moved.stop();
    // Stopping and playing outside the tree changes the state but no frames pass there. The clip
    // goes on from frame 1 once its box is back.
    away.stop();
    away.play();
    stopped.play();
    left.add(box);
    scene.waitFrames(1);
    EXPECT_EQ(frames(), (std::vector{2, 2, 2}));
    right.remove();
    moved.play();
    scene.waitFrames(1);
    EXPECT_EQ(frames(), (std::vector{2, 3, 2}));
    scene.stage.root().add(right);
    left.add(moved);
    scene.waitFrames(2);
    EXPECT_EQ(frames(), (std::vector{4, 5, 4}));
}

TEST(Timeline, AClipMayBeRemovedInItsOwnCallback) {
    Scene scene(documents);
    Clip& clip = scene.add("segments");
    const Handle handle = clip;
    scene.scope.onCall(clip, "four", [](Clip& caller) { caller.remove(); });
    // The cue on frame 1 has stopped the clip. It needs three frames to reach the call on frame 4,
    // and the rest leave time for the removed clip to be destroyed.
    clip.play();
    scene.waitFrames(5);
    EXPECT_FALSE(handle);
}

TEST(Timeline, SyncedClipsFollowTheirParentAndFrozenOnesStand) {
    Scene scene(documents);
    Clip& clip = scene.add("synced");
    scene.scope.onCall(clip, "never", scene.note("never"));
    scene.waitFrames(4);
    clip.setFrozen(true);
    scene.waitFrames(4);
    // Four frames on from 1, the parent stands at 5 of 9, its middle. The stretched clip is
    // therefore at its own middle, with x halfway to 80, and the looped one at (5 - 1) % 3 + 1 =
    // 2. That frame has a cue, which a synced clip does not run.
    EXPECT_EQ(clip.child("stretched.dot").x(), 40);
    EXPECT_EQ(clip.clip("looped").frame(), 2);
    EXPECT_THAT(scene.log, ElementsAre());
}

TEST(ClipDocuments, RowsOverrideParameters) {
    Scene scene(documents);
    Clip& clip = scene.stage.root().addClip("test#row", {{"prefix", "it"}});
    // The prefix given by the caller replaces cup, and $n counts rows from 1. The first row's own
    // gap of 5 beats the default of 10, which the second row falls back on while the step moves it
    // 100 to the right.
    EXPECT_EQ(clip.child("it1").position(), (Point{0, 5}));
    EXPECT_EQ(clip.child("it2").position(), (Point{100, 10}));
}

TEST(ClipDocuments, WhatIsReadAheadNeedsNoFileLater) {
    Scene scene("single: {frames: 2}");
    device::writeFile(scene.folder.path() + "/clips/more/other.yaml", "other: {frames: 3}");
    EXPECT_TRUE(scene.library.readAhead(1));
    EXPECT_FALSE(scene.library.readAhead(1));
    // With the files gone and the library trimmed, both designs can come from nothing but what was
    // read ahead.
    std::filesystem::remove_all(scene.folder.path() + "/clips");
    scene.library.trim();
    EXPECT_EQ(scene.library.design("test#single")->frames, 2);
    EXPECT_EQ(scene.library.design("more/other#other")->frames, 3);
}

TEST(ClipDocuments, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"children: [{art: test#nothing}]", "test.yaml:3: no drawing \"test#nothing\""},
        {"children: [{art: test#broken}]", "art/test.svg:4: no drawing \"test#gone\""},
        {"children: [{clip: nothing}]", "test.yaml:3: no clip \"test#nothing\""},
        {"children: [{clip: bad}]", "contains itself"},
        {"children: [{clip: other, with: {size: 2}}]", "test.yaml:3: no parameter \"size\""},
        {"children: [{art: test#square, x: $left}]", "test.yaml:3: no parameter \"left\""},
        {"children: [{art: test#square, scael: 2}]", "test.yaml:3: unknown key \"scael\""},
        {"children: [{art: test#square, frames: 1-2}]", "test.yaml:3: \"1-2\" is not within"},
        {"cues: {1: {sound: dong}}", "test.yaml:3: no sound \"dong\""},
        {"cues: {1: {show: lid}}", "test.yaml:3: no child \"lid\""},
        {"children: [}", "test.yaml:3:"},
    };
    for (const auto& [line, message] : cases) {
        Scene scene(std::string("other: {frames: 1}\nbad:\n  ") + line);
        EXPECT_THAT([&] { scene.add("bad"); }, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

}  // namespace
