#pragma once

#include <memory>

#include "device/audio.h"

namespace device {

/// Sound through SDL2_mixer. Music is streamed, one track at a time; each effect has a channel of its own.
/// The sound card is opened when it is first needed, so that it never delays the first picture. Without one,
/// the game plays on in silence.
class MixerAudio final : public Audio {
public:
    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    std::unique_ptr<Sound> makeMusic() override;
    std::unique_ptr<Sound> makeEffect() override;

private:
    class Track;
    class Effect;
    enum class Card { Untried, Open, Missing };

    /// Whether there is a card to play on. Only the first call tries to open it.
    bool openCard();

    Card card_ = Card::Untried;
    int channels_ = 0;
    const Track* currentTrack_ = nullptr;
};

}  // namespace device
