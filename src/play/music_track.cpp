/*
 * Plays music through one of two device interfaces, chosen once by makeMusicTrack and hidden
 * behind MusicTrack. PlatformTrack waits for its load to report back, keeping the latest request
 * in wanted_ until finishLoading starts it. NativeTrack loads and plays in the same call, and its
 * completion callback starts the player again until repeatsLeft_ runs out.
 */
#include "play/music_track.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "device/media_player.h"
#include "engine/log.h"

namespace play {
namespace {

class PlatformTrack final : public MusicTrack {
public:
    PlatformTrack(std::unique_ptr<device::Sound> sound, std::string name, std::string path)
        : sound_(std::move(sound)), name_(std::move(name)), path_(std::move(path)) {}

    void play(const device::Playback& playback) override {
        if (state_ == State::Loaded) return sound_->play(playback);
        wanted_ = playback;
        // The load under way will pick up the playback just stored, which has replaced any earlier
        // one.
        if (state_ == State::Loading) return;
        // The state changes before the load begins, so a result reported during the call is not
        // overwritten.
        state_ = State::Loading;
        sound_->load(path_, [this](bool succeeded) { finishLoading(succeeded); });
    }

    void stop() override {
        wanted_.reset();
        if (state_ == State::Loaded) sound_->stop();
    }

private:
    enum class State { NotLoaded, Loading, Loaded };

    void finishLoading(bool succeeded) {
        // After a failure the state is NotLoaded again, which lets the next play retry the file.
        state_ = succeeded ? State::Loaded : State::NotLoaded;
        if (!succeeded) return engine::debugLine("error soundName : " + name_);
        if (wanted_) sound_->play(*wanted_);
    }

    std::unique_ptr<device::Sound> sound_;
    std::string name_;
    std::string path_;
    State state_ = State::NotLoaded;
    /// The play that waits for the file. A stop meanwhile withdraws it.
    std::optional<device::Playback> wanted_;
};

/// A native player cannot loop, so it is started again at each completion: `loops` counts those repeats.
class NativeTrack final : public MusicTrack {
public:
    NativeTrack(std::unique_ptr<device::AudioPlayer> player, std::string name, std::string path)
        : player_(std::move(player)), name_(std::move(name)), path_(std::move(path)) {}

    void play(const device::Playback& playback) override {
        // With loops at 0 or 1 the first completion starts one repeat and the second ends it, two
        // passes in all; loops at 3 gives four passes.
        repeatsLeft_ = std::max(playback.loops, 1);
        if (!loaded_) load();
        player_->seek(playback.start);
        player_->setVolume(playback.volume);
        player_->play();
    }

    void stop() override {
        // Without this, a completion that arrives after the stop would start the music again.
        repeatsLeft_ = 0;
        player_->stop();
    }

    void silence() override {
        if (!loaded_) return;
        engine::debugLine("music is paused : " + name_);
        stop();
    }

private:
    void load() {
        // The flag is set first, so that a failure reported during the load can clear it.
        loaded_ = true;
        player_->load(path_, {.completed = [this] { repeat(); },
                              .failed = [this](int code, const std::string& description) { fail(code, description); }});
    }

    void repeat() {
        loaded_ = true;
        if (repeatsLeft_ == 0) return;
        --repeatsLeft_;
        // Repeats begin at the head of the file; playback.start applies to the first pass alone.
        player_->seek(0);
        player_->play();
    }

    void fail(int code, const std::string& description) {
        loaded_ = false;
        engine::debugLine("error soundName : " + name_ + "[" + std::to_string(code) + "] " + description);
    }

    std::unique_ptr<device::AudioPlayer> player_;
    std::string name_;
    std::string path_;
    int repeatsLeft_ = 0;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<MusicTrack> makeMusicTrack(device::Audio& audio, const std::string& name, const std::string& path) {
    if (auto* native = audio.mediaPlayer()) return std::make_unique<NativeTrack>(native->makePlayer(), name, path);
    return std::make_unique<PlatformTrack>(audio.makeMusic(), name, path);
}

}  // namespace play
