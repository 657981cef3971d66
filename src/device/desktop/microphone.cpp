/*
 * Records from the default device into SDL's own queue, and works out a loudness from whatever has
 * gathered there each time it is asked.
 */
#include "device/desktop/microphone.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "device/desktop/hush.h"

namespace device {
namespace {

/// Speech stays well below this root mean square; blowing onto the microphone reaches it.
constexpr double fullLoudness = 0.3;

}  // namespace

Microphone::Microphone() {
    const Hush hush;
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioSpec format{.freq = 44100, .format = AUDIO_F32SYS, .channels = 1, .samples = 1024};
    // Without a callback SDL queues the samples, and with no changes allowed it converts them to
    // the mono floats that `level` reads. The result is 0 on failure.
    if (started_) device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Microphone::~Microphone() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Microphone::level() {
    if (device_ == 0) return 0;
    std::array<float, 1024> samples{};
    double squares = 0;
    double count = 0;
    while (const Uint32 bytes = SDL_DequeueAudio(device_, samples.data(), sizeof samples)) {
        for (std::size_t i = 0; i < bytes / sizeof(float); ++i, ++count) squares += samples[i] * samples[i];
    }
    // A root mean square of 0.15 gives 50, and 0.3 or more gives 100. If nothing has been queued
    // since the last call, the former level stands.
    if (count > 0) level_ = static_cast<int>(100 * std::min(1.0, std::sqrt(squares / count) / fullLoudness));
    return level_;
}

}  // namespace device
