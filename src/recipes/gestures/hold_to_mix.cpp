/*
 * Plays a clip forward while a press lasts: press and release only set a flag, and a callback on
 * each frame reads it and moves the clip until the target ends the mix.
 */
#include "recipes/gestures/hold_to_mix.h"

#include <utility>

#include "engine/stage.h"

namespace recipes {
namespace {

/// Keeps the touch that led here from counting as the first press.
constexpr double deafMs = 100;

}  // namespace

void HoldToMix::start(engine::Clip& clip, int target, MixSound sound, engine::Action done) {
    scope_.clear();
    down_ = false;
    scope_.after(deafMs, [this, sound] { listen(sound); });
    scope_.eachFrame([this, &clip, target, done = std::move(done)] {
        if (!down_) return;
        clip.nextFrame();
        if (clip.frame() < target) return;
        scope_.clear();
        // Clearing the scope has removed the release listener, so the sound must be stopped here.
        sound_.stopSound();
        done();
    });
}

void HoldToMix::listen(MixSound sound) {
    engine::Node& root = scope_.stage().root();
    root.setHandCursor(true);
    scope_.onEnd([&root] { root.setHandCursor(false); });
    scope_.onPress(root, [this, sound] {
        sound_.stopSound();
        if (sound == MixSound::Mixer) sound_.playSound("Mixer");
        down_ = true;
    });
    scope_.onRelease(root, [this] {
        sound_.stopSound();
        down_ = false;
    });
}

}  // namespace recipes
