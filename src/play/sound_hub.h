#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "device/device.h"
#include "engine/scope.h"

namespace play {

enum class Music { Menu, Cooking, Factory, Decorating, Serving };

/// The one place through which the game sounds: effects, each mode's music, and the mute that governs both.
/// It also plays the `sound` cues of clips.
class SoundHub {
public:
    SoundHub(engine::Stage& stage, device::Device& device);

    /// Silent while muted.
    void playSound(std::string_view name);
    /// Stops every effect.
    void stopSound();

    /// A menu page was entered, or a mode's button pressed. The menu music runs on if it is playing.
    void enterMode(Music mode);
    /// Makes a page's mute button show the state and toggle it, for as long as the scope lives.
    void attachButton(engine::Scope& scope, engine::Clip& button);
    void toggleMute();
    /// Takes the sound away around an ad, a store link or the background, and gives it back.
    void activateSound(bool active);
    /// The serving game's pause.
    void pause();
    void resume();

private:
    engine::Scope scope_;
    device::Device& device_;
    std::map<std::string, std::unique_ptr<device::Sound>, std::less<>> effects_;
};

}  // namespace play
