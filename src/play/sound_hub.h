#pragma once

#include <array>
#include <memory>
#include <string>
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
    /// Plays the sound of that name once as a sound of its own, on the next of a few channels kept for that, so
    /// that quick repeats do not cut each other. Does nothing while the button shows muted.
    void playSound10(std::string_view name);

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

    /// One of the channels of `playSound10`.
    struct LibraryChannel {
        std::unique_ptr<device::Sound> sound;
        std::string name;
        bool loaded = false;
    };
    /// A click lasts an eighth of a second: more cannot overlap by hand.
    static constexpr std::size_t libraryChannelCount = 4;

    device::Audio& audio_;
    std::string soundFolder_;
    SoundPlayControl player_;
    std::array<LibraryChannel, libraryChannelCount> libraryChannels_;
    /// The channel of the last play.
    std::size_t subSoundChannel10_ = 0;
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
