#pragma once

#include <string_view>

#include "device/device.h"
#include "engine/scope.h"
#include "play/sound_play_control.h"

namespace play {

enum class Music { Menu, Cooking, Factory, Decorating, Serving };

/// The one place through which the game sounds: effects, each mode's music, and the mute that governs both.
/// It also plays the `sound` cues of clips.
class SoundHub {
public:
    SoundHub(engine::Stage& stage, device::Device& device);

    /// Does nothing while the button shows muted.
    void playSound(std::string_view name);
    /// Stops every effect. Does nothing while the button shows muted.
    void stopSound();

    /// A menu page was entered, or a mode's button pressed. The menu music runs on if it is playing.
    void enterMode(Music mode);
    /// Makes a page's mute button show the state and toggle it, for as long as the scope lives.
    void attachButton(engine::Scope& scope, engine::Clip& button);
    /// Muting stops the music; effects that are playing run to their end.
    void toggleMute();
    /// Takes the sound away around an ad, a store link or the background, and gives it back. The player's own
    /// mute outlasts that.
    void activateSound(bool active);
    /// The serving game's pause.
    void pause();
    void resume();

private:
    /// Whether music may start at all.
    bool musicAllowed() const { return !playerMuted_ && !takenAway_; }
    std::string_view modeTrack() const;
    /// Plays the mode's track from its start.
    void soundmix();
    void stopMusic();
    void stopAll();
    void showMuted(bool muted);

    SoundPlayControl player_;
    Music mode_ = Music::Menu;
    /// Cooking's two tracks take turns.
    bool secondCookingTrack_ = false;
    std::string_view playingTrack_;
    bool playerMuted_ = false;
    bool takenAway_ = false;
    /// Also during a pause, and on a page that was entered while the sound was taken away.
    bool showsMuted_ = false;
    engine::Signal<> buttonChanged_;
    engine::Scope scope_;
};

}  // namespace play
