/*
 * Plays music and effects through SDL_mixer, opening the sound card on first need. Both kinds of
 * sound go through `openCard`, which remembers its one attempt. Tracks share the mixer's single
 * music slot, and `currentTrack_` says whose it is; effects each keep to a channel number handed
 * out by `makeEffect`. An effect holds its file's bytes until its first play with a card, and the
 * decoded samples from then on.
 */
#include "device/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "device/desktop/hush.h"
#include "device/files.h"
#include "engine/log.h"
#include "engine/owned.h"

namespace device {
namespace {

/// The rate of the sound files: only the finished mix is ever resampled.
constexpr int sampleRate = 32000;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
constexpr int noFormatChanges = 0;

int mixerVolume(double volume) {
    // A volume of 0.5 gives 64 of the mixer's 128.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

int plays(const Playback& playback) {
    return std::max(playback.loops, 1);
}

bool startMixer() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferSamples, nullptr, noFormatChanges) == 0)
        return true;
    // Undoes the initialisation above, so that a failed start leaves nothing for the destructor to
    // close.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// A view of the samples from `seconds` on.
Mix_Chunk tailOf(const Mix_Chunk& whole, double seconds) {
    // Half a second skips 16000 samples for each speaker, or 64000 bytes. Multiplying after the
    // cast keeps the cut between whole pairs of samples. A negative start counts as 0, and one
    // past the end leaves an empty view. The sum holds because the mixer was opened with no format
    // changes allowed.
    const auto skippedSamples = static_cast<Uint32>(std::max(seconds, 0.0) * sampleRate);
    const Uint32 skipped = std::min<Uint32>(skippedSamples * speakers * sizeof(Sint16), whole.alen);
    // The view owns no memory: the whole chunk must stay alive while it plays.
    return {.allocated = 0, .abuf = whole.abuf + skipped, .alen = whole.alen - skipped, .volume = whole.volume};
}

}  // namespace

class MixerAudio::Track final : public Sound {
public:
    explicit Track(MixerAudio& audio) : audio_(audio) {}
    ~Track() override { stop(); }

    void load(const std::string& path, Loaded done) override {
        // With no card, a file that exists counts as loaded, so the caller carries on; `music_`
        // stays null and `play` does nothing.
        if (!audio_.openCard()) return done(exists(path));
        music_.reset(Mix_LoadMUS(path.c_str()));
        done(music_ != nullptr);
    }

    void play(const Playback& playback) override {
        if (!music_) return;
        Mix_VolumeMusic(mixerVolume(playback.volume));
        // The fade lasts 0 ms; this call is used because it takes a starting position.
        Mix_FadeInMusicPos(music_.get(), plays(playback), 0, playback.start);
        audio_.currentTrack_ = this;
    }

    void stop() override {
        // Halting stops whatever music is playing, so a track that has been replaced must not do
        // it, not even when it is destroyed.
        if (audio_.currentTrack_ != this) return;
        Mix_HaltMusic();
        audio_.currentTrack_ = nullptr;
    }

private:
    MixerAudio& audio_;
    engine::Owned<Mix_Music, Mix_FreeMusic> music_;
};

/// Loading reads the file; the first play decodes it, which takes a few milliseconds at most.
class MixerAudio::Effect final : public Sound {
public:
    Effect(MixerAudio& audio, int channel) : audio_(audio), channel_(channel) {}
    ~Effect() override { stop(); }

    void load(const std::string& path, Loaded done) override {
        path_ = path;
        encoded_ = readFile(path).value_or("");
        done(!encoded_.empty());
    }

    void play(const Playback& playback) override {
        // Decoding empties `encoded_`, so it is tried once, even if it fails. With no card the
        // bytes stay and the play ends at the next line.
        if (!encoded_.empty() && audio_.openCard()) decode();
        if (!decoded_) return;
        // The channel must be halted before `playing_` is overwritten.
        stop();
        playing_ = tailOf(*decoded_, playback.start);
        Mix_Volume(channel_, mixerVolume(playback.volume));
        // The mixer counts repeats after the first play: 3 plays pass 2, and one play passes 0.
        Mix_PlayChannel(channel_, &playing_, plays(playback) - 1);
    }

    void stop() override {
        if (decoded_) Mix_HaltChannel(channel_);
    }

private:
    void decode() {
        stop();
        // Effects may have been made since the last decoding. The count only grows, so no channel
        // in use is taken away.
        Mix_AllocateChannels(audio_.channels_);
        decoded_.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size())), SDL_TRUE));
        if (!decoded_) engine::debugLine("Could not decode " + path_ + ": " + Mix_GetError());
        encoded_.clear();
        encoded_.shrink_to_fit();
    }

    MixerAudio& audio_;
    int channel_;
    std::string path_;
    std::string encoded_;
    engine::Owned<Mix_Chunk, Mix_FreeChunk> decoded_;
    /// The mixer's thread reads this while the channel plays.
    Mix_Chunk playing_{};
};

MixerAudio::~MixerAudio() {
    if (card_ != Card::Open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Sound> MixerAudio::makeMusic() {
    return std::make_unique<Track>(*this);
}

std::unique_ptr<Sound> MixerAudio::makeEffect() {
    return std::make_unique<Effect>(*this, channels_++);
}

bool MixerAudio::openCard() {
    if (card_ == Card::Untried) {
        card_ = startMixer() ? Card::Open : Card::Missing;
        if (card_ == Card::Missing)
            engine::debugLine(std::string("No sound card, playing on in silence: ") + SDL_GetError());
    }
    return card_ == Card::Open;
}

}  // namespace device
