#pragma once

#include <SDL.h>

namespace device {

/// Captures for as long as it exists, and keeps nothing but the loudness. Without a microphone it hears silence.
class Microphone {
public:
    Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    /// From 0 to 100: the loudness since the last call.
    int level();

private:
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    int level_ = 0;
};

}  // namespace device
