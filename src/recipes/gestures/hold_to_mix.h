#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/sound_hub.h"

namespace recipes {

enum class MixSound { Silent, Mixer };

/// While a finger is down anywhere on the stage, a clip moves on by one frame a frame. Each mix takes a fresh press.
class HoldToMix {
public:
    HoldToMix(engine::Scope& owner, play::SoundHub& sound) : scope_(owner), sound_(sound) {}

    /// `done` runs after the cues of frame `target`.
    void start(engine::Clip& clip, int target, MixSound sound, engine::Action done);

private:
    void listen(MixSound sound);

    engine::Scope scope_;
    play::SoundHub& sound_;
    bool down_ = false;
};

}  // namespace recipes
