/*
 * Gates effects and music behind three flags and passes what may sound to one SoundPlayControl.
 * playerMuted_ and takenAway_ decide whether enterMode() and resume() may start music, while
 * showsMuted_ is what the buttons display and what holds effects back. Changes of showsMuted_ go
 * through showMuted(), which also tells the attached buttons. Music starts only in soundmix(),
 * which first makes the buttons show sound.
 */
#include "play/sound_hub.h"

#include "engine/clip.h"
#include "engine/stage.h"

namespace play {
namespace {

constexpr device::Playback modeMusic{.loops = 20, .start = 0, .volume = 0.4};
constexpr int soundOnFrame = 1;
constexpr int mutedFrame = 2;

constexpr auto soundFolder = "assets/sounds/";

}  // namespace

SoundHub::SoundHub(engine::Stage& stage, device::Device& device)
    : audio_(device.audio()),
      soundFolder_(device.folders().install + "/" + soundFolder),
      player_(audio_, device.folders(), soundFolder),
      scope_(stage) {
    player_.setMusic({"bgSound", "recipe1bgs", "recipe2bgs", "decoratesound", "factorysound", "shopsound"});
    player_.setSound({"eatsoundeff", "AddSnd",     "ClipButton", "Knifesnd", "Milk",       "Mixer",   "OvenClose",
                      "OvenOpen",    "Put",        "Sugar",      "beep",     "boiling",    "btpress", "butt",
                      "buttonSnd",   "click",      "clocktime",  "cre",      "creamsound", "cupopen", "cut",
                      "cut1",        "eggc",       "egg",        "eggt",     "fireworks",  "noobj",   "objectPut",
                      "objsound",    "oilPouring", "ovanrun",    "paste1",   "powder",     "powder2", "scratch",
                      "treakmill",   "waterput",   "yesobj"});
    scope_.listen(stage.soundCued, [this](const std::string& name) { playSound(name); });
}

void SoundHub::playSound(std::string_view name) {
    // File names are matched by exact case and the effect is registered as "Mixer", so this
    // spelling has to be mapped.
    if (!showsMuted_) player_.playSound(name == "mixer" ? "Mixer" : name);
}

void SoundHub::stopSound() {
    if (!showsMuted_) player_.stopSound();
}

void SoundHub::playSound10(std::string_view name) {
    if (showsMuted_) return;
    const std::vector<SoundFile> files = player_.getSoundFileFromSoundName(name);
    if (files.empty()) return;
    // From 0, four channels are taken in the order 1, 2, 3, 0. A name without a file has returned
    // by now and uses up no turn.
    subSoundChannel10_ = (subSoundChannel10_ + 1) % libraryChannels_.size();
    LibraryChannel& channel = libraryChannels_[subSoundChannel10_];
    // A channel that last held this sound replays it without a new load. If that load is still
    // running, its callback does the playing.
    if (channel.name == name) {
        if (channel.loaded) channel.sound->play({});
        return;
    }
    if (!channel.sound) channel.sound = audio_.makeEffect();
    channel.name = name;
    channel.loaded = false;
    // The callback's reference stays good because the channels sit in a fixed array inside the
    // hub.
    channel.sound->load(soundFolder_ + files.front().filename, [&channel](bool succeeded) {
        channel.loaded = succeeded;
        if (succeeded) channel.sound->play({});
    });
}

void SoundHub::enterMode(Music mode) {
    // Recorded even when music is not allowed, so that a later soundmix() picks this mode's track.
    mode_ = mode;
    if (!musicAllowed()) return showMuted(true);
    // The flag starts false and flips before use, so the first cooking round gets "recipe2bgs" and
    // the next "recipe1bgs".
    if (mode == Music::Cooking) secondCookingTrack_ = !secondCookingTrack_;
    // stopMusic() empties playingTrack_, so menu music that was stopped does start again here.
    if (mode != Music::Menu || playingTrack_ != modeTrack()) soundmix();
}

void SoundHub::attachButton(engine::Scope& scope, engine::Clip& button) {
    // Holds the button by reference, so the button must live as long as the scope that listens
    // with it.
    const auto show = [this, &button] { button.gotoAndStop(showsMuted_ ? mutedFrame : soundOnFrame); };
    if (!musicAllowed()) showMuted(true);
    show();
    button.setHandCursor(true);
    scope.listen(buttonChanged_, show);
    scope.onPress(button, [this] { toggleMute(); });
}

void SoundHub::toggleMute() {
    // Goes by what the button shows, not by playerMuted_: during a pause the button shows muted,
    // so a press turns the sound on.
    playerMuted_ = !showsMuted_;
    if (playerMuted_) {
        stopMusic();
        showMuted(true);
    } else {
        // Otherwise enterMode() would still refuse music after the player asked for it.
        takenAway_ = false;
        soundmix();
    }
}

void SoundHub::activateSound(bool active) {
    takenAway_ = !active;
    if (!active) {
        stopAll();
    } else if (!showsMuted_) {
        // Skipped while the button shows muted, so neither the player's mute nor a pause is undone
        // by a return.
        soundmix();
    }
}

void SoundHub::pause() {
    stopAll();
    // playerMuted_ stays untouched, which lets resume() tell a pause from the player's own mute.
    showMuted(true);
}

void SoundHub::resume() {
    if (musicAllowed()) {
        soundmix();
    } else {
        pause();
    }
}

std::string_view SoundHub::modeTrack() const {
    switch (mode_) {
        case Music::Menu: return "bgSound";
        case Music::Cooking: return secondCookingTrack_ ? "recipe2bgs" : "recipe1bgs";
        case Music::Factory: return "factorysound";
        case Music::Decorating: return "decoratesound";
        case Music::Serving: return "shopsound";
    }
    return {};
}

void SoundHub::soundmix() {
    // Music never plays under a button that shows muted, as it would after a paused game was left.
    showMuted(false);
    // Must come before the assignment, since it empties playingTrack_.
    stopMusic();
    playingTrack_ = modeTrack();
    player_.playMusic(playingTrack_, modeMusic);
}

void SoundHub::stopMusic() {
    player_.stopMusic();
    playingTrack_ = {};
}

void SoundHub::stopAll() {
    // Calls the player directly, because the hub's own stopSound() does nothing while the button
    // shows muted.
    player_.stopSound();
    stopMusic();
}

void SoundHub::showMuted(bool muted) {
    showsMuted_ = muted;
    buttonChanged_.emit();
}

}  // namespace play
