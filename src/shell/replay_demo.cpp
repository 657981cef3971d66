/*
 * Hooks up the press from within the `demoEnded` call, so a press during the first run starts
 * nothing here.
 */
#include "shell/replay_demo.h"

namespace shell {

void wireReplayDemo(engine::Scope& scope, engine::Clip& demo) {
    constexpr int replayFrame = 2;
    scope.onCall(demo, "demoEnded",
                 [&scope, &demo] { scope.onPress(demo.child("play1"), [&demo] { demo.gotoAndPlay(replayFrame); }); });
}

}  // namespace shell
