#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/audio.h"

namespace device {

/// Plays one file once through. It cannot read the install folder.
class AudioPlayer {
public:
    /// Neither runs after the player is destroyed.
    struct Listener {
        std::function<void()> completed;
        std::function<void(int code, const std::string& description)> failed;
    };

    virtual ~AudioPlayer() = default;
    /// The other calls may follow at once.
    virtual void load(const std::string& path, Listener listener) = 0;
    virtual void seek(double seconds) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

/// Plays short sounds with little delay, always from their start.
class SoundPool {
public:
    virtual ~SoundPool() = default;
    virtual void setMaxStreams(int count) = 0;
    virtual std::unique_ptr<Sound> makeSound() = 0;
};

/// The native media-player extension that some phones offer.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual std::unique_ptr<AudioPlayer> makePlayer() = 0;
    /// Null where the pool has no native support.
    virtual SoundPool* soundPool() = 0;
};

}  // namespace device
