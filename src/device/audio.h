#pragma once

#include <functional>
#include <memory>
#include <string>

namespace device {

class MediaPlayer;

struct Playback {
    /// The number of plays; 0 counts as one.
    int loops = 0;
    /// In seconds.
    double start = 0;
    /// From 0 to 1.
    double volume = 1;
};

/// One sound file with one channel: playing it again cuts the earlier play.
class Sound {
public:
    using Loaded = std::function<void(bool succeeded)>;

    virtual ~Sound() = default;
    /// `done` runs once: at once or later, but never after the sound is destroyed.
    virtual void load(const std::string& path, Loaded done) = 0;
    /// Only for a sound that has loaded.
    virtual void play(const Playback& playback) = 0;
    virtual void stop() = 0;
};

/// The platform's own sound objects. It must outlive those that it makes.
class Audio {
public:
    virtual ~Audio() = default;
    virtual std::unique_ptr<Sound> makeMusic() = 0;
    virtual std::unique_ptr<Sound> makeEffect() = 0;
    /// Null on a device without the native extension.
    virtual MediaPlayer* mediaPlayer() { return nullptr; }
};

}  // namespace device
