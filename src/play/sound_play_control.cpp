/*
 * Resolves sound names against a list of files read once at construction, and keeps registered
 * music and effects in two maps by name. setMusic() and setSound() have to run before the matching
 * play calls. Effects are loaded from the install folder, and music from the storage copy when
 * there is a native player and the copy exists. Loading an effect ends in a callback, which is
 * what makes it playable.
 */
#include "play/sound_play_control.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "device/media_player.h"
#include "engine/log.h"

namespace play {
namespace {

/// Up to this many files, the pool's own stream maximum stands.
constexpr int filesForDefaultPool = 20;

device::SoundPool* soundPoolOf(device::Audio& audio) {
    device::MediaPlayer* native = audio.mediaPlayer();
    return native ? native->soundPool() : nullptr;
}

}  // namespace

SoundPlayControl::SoundPlayControl(device::Audio& audio, const device::Folders& folders, const std::string& assetFolder)
    : audio_(audio), effectFolder_(folders.install + "/" + assetFolder), musicFolder_(effectFolder_) {
    // If the copy fails, the install folder still serves the effects, and the next start tries again.
    const std::string copy = folders.storage + "/" + assetFolder;
    // The copy is attempted only with a native player and only when none is there yet. In every
    // other case musicFolder_ keeps its initial value, the install folder.
    if (audio_.mediaPlayer() && (device::exists(copy) || copyTo(effectFolder_, copy))) musicFolder_ = copy;
    // Has to follow the choice of musicFolder_. Effects take their file names from this list too,
    // though they load from effectFolder_, so both folders need the same names.
    soundFiles_ = listSounds(musicFolder_);

    const int fileCount = static_cast<int>(soundFiles_.size());
    device::SoundPool* pool = soundPoolOf(audio_);
    // With 20 files nothing changes; with 21 the pool is set to 22 streams.
    if (pool && fileCount > filesForDefaultPool) pool->setMaxStreams(fileCount + 1);
}

void SoundPlayControl::setMusic(const std::vector<std::string>& soundNames) {
    for (const std::string& name : soundNames) {
        const auto filename = filenameFor(name, "set Music");
        // The check keeps a registered track, which may be playing, from being replaced.
        if (filename && !music_.contains(name)) music_[name] = makeMusicTrack(audio_, name, musicFolder_ + *filename);
    }
}

void SoundPlayControl::playMusic(std::string_view soundName, const device::Playback& playback) {
    // Also gives the debug lines for a name without a file. A name that has a file but was never
    // registered is passed over without one.
    if (!filenameFor(soundName, "play Music")) return;
    if (const auto entry = music_.find(soundName); entry != music_.end()) entry->second->play(playback);
}

void SoundPlayControl::stopMusic(std::string_view soundName) {
    for (const auto& [name, track] : music_) {
        if (soundName.empty()) {
            // Reaches every registered track, whether or not it was played.
            track->silence();
        } else if (name == soundName) {
            track->stop();
        }
    }
}

void SoundPlayControl::setSound(const std::vector<std::string>& soundNames) {
    device::SoundPool* pool = soundPoolOf(audio_);
    for (const std::string& name : soundNames) {
        const auto filename = filenameFor(name, "set Sound");
        if (!filename) continue;
        // A std::map never moves its elements, so the callback's reference survives later
        // insertions. A container that relocates them would leave it dangling.
        Effect& effect = effects_[name];
        // The new Effect starts with isLoaded false, so a name registered again is silent until
        // its new load succeeds.
        effect = {.sound = pool ? pool->makeSound() : audio_.makeEffect()};
        effect.sound->load(effectFolder_ + *filename, [&effect, name](bool succeeded) {
            effect.isLoaded = succeeded;
            if (!succeeded) engine::debugLine("error soundName : " + name);
        });
    }
}

void SoundPlayControl::playSound(std::string_view soundName, int loop, double seek) {
    if (!filenameFor(soundName, "play Sound")) return;
    const auto entry = effects_.find(soundName);
    if (entry != effects_.end() && entry->second.isLoaded) entry->second.sound->play({.loops = loop, .start = seek});
}

void SoundPlayControl::stopSound(std::string_view soundName) {
    for (const auto& [name, effect] : effects_) {
        // An effect that is not loaded was never started by playSound() since its registration, so
        // there is nothing to stop.
        if (effect.isLoaded && (soundName.empty() || name == soundName)) effect.sound->stop();
    }
}

std::vector<SoundFile> SoundPlayControl::getSoundFileFromSoundName(std::string_view soundName) const {
    std::vector<SoundFile> found;
    // "cut" does not match "cut1", and case counts. Files that differ only in extension are all
    // returned, and filenameFor() takes the first of them.
    std::ranges::copy_if(soundFiles_, std::back_inserter(found),
                         [&](const SoundFile& file) { return file.name == soundName; });
    if (found.empty()) engine::debugLine(fmt::format("no sound for : {}", soundName));
    return found;
}

std::optional<std::string> SoundPlayControl::filenameFor(std::string_view soundName, std::string_view action) const {
    // A missing name gives two debug lines, for example "no sound for : x" and then "Could not
    // play Music [x]".
    const std::vector<SoundFile> files = getSoundFileFromSoundName(soundName);
    if (!files.empty()) return files.front().filename;
    engine::debugLine(fmt::format("Could not {} [{}]", action, soundName));
    return {};
}

}  // namespace play
