#pragma once

#include "engine/clip.h"
#include "engine/scope.h"

namespace shell {

/// A replay demo plays once when it appears, and its last frame stops and calls `demoEnded`. From then on a press
/// on its button `play1` plays it again, at any moment.
void wireReplayDemo(engine::Scope& scope, engine::Clip& demo);

}  // namespace shell
