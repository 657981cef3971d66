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
    /// Tries once, and tells whether there is a card. The first sound does it if nobody has.
    bool openCard();

private:
    class Track;
    class Effect;
    enum class Card { Untried, Open, Missing };

    Card card_ = Card::Untried;
    int channels_ = 0;
    const Track* currentTrack_ = nullptr;
};

}  // namespace device
