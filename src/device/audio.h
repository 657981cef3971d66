#pragma once

#include <memory>
#include <string>

namespace device {

/// One sound file, with one channel: playing it again cuts the earlier play.
class Sound {
public:
    virtual ~Sound() = default;
    /// `loops` is the number of plays; 0 counts as one.
    virtual void play(double start, int loops, double volume) = 0;
    virtual void stop() = 0;
};

/// The platform's sound objects.
class Audio {
public:
    virtual ~Audio() = default;
    /// Null when the file cannot be loaded.
    virtual std::unique_ptr<Sound> loadMusic(const std::string& path) = 0;
    virtual std::unique_ptr<Sound> loadEffect(const std::string& path) = 0;
};

}  // namespace device
