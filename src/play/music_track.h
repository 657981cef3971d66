#pragma once

#include <memory>
#include <string>

#include "device/audio.h"

namespace play {

/// One piece of music. Its file is loaded at the first play, and again after an error.
class MusicTrack {
public:
    virtual ~MusicTrack() = default;
    virtual void play(const device::Playback& playback) = 0;
    virtual void stop() = 0;
    /// Its share of stopping all music.
    virtual void silence() { stop(); }
};

/// On a native audio player where the device has one, otherwise on the platform's sound object.
std::unique_ptr<MusicTrack> makeMusicTrack(device::Audio& audio, const std::string& name, const std::string& path);

}  // namespace play
