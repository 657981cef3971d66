#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/audio.h"
#include "device/files.h"
#include "play/music_track.h"
#include "play/sound_folder.h"

namespace play {

/// Plays music and effects by name from the sound folder: through the native media player where the device has
/// one, otherwise through the platform's sound objects. A name without a file gives debug lines and nothing
/// else; one that was never registered plays nothing.
class SoundPlayControl {
public:
    /// `assetFolder` lies in the install folder and ends in "/". For the native player it is copied to the same
    /// place in the storage folder, once: a copy that is there is never refreshed.
    SoundPlayControl(device::Audio& audio, const device::Folders& folders, const std::string& assetFolder);

    /// Registers tracks. One that is registered already stays as it is.
    void setMusic(const std::vector<std::string>& soundNames);
    void playMusic(std::string_view soundName, const device::Playback& playback = {});
    /// Without a name, all tracks.
    void stopMusic(std::string_view soundName = {});

    /// Registers effects and starts loading them, anew if they were registered before.
    void setSound(const std::vector<std::string>& soundNames);
    /// Cuts an earlier play of the same effect. One that is still loading stays silent.
    void playSound(std::string_view soundName, int loop = 0, double seek = 0);
    /// Without a name, all effects.
    void stopSound(std::string_view soundName = {});

    /// The files of exactly that name, whatever their extension.
    std::vector<SoundFile> getSoundFileFromSoundName(std::string_view soundName) const;

private:
    struct Effect {
        std::unique_ptr<device::Sound> sound;
        bool isLoaded = false;
    };

    /// The first file of that name. Where there is none, a debug line says what could not be done.
    std::optional<std::string> filenameFor(std::string_view soundName, std::string_view action) const;

    device::Audio& audio_;
    std::string effectFolder_;
    std::string musicFolder_;
    std::vector<SoundFile> soundFiles_;
    std::map<std::string, std::unique_ptr<MusicTrack>, std::less<>> music_;
    std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace play
