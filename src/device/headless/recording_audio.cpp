/*
 * Notes sounds instead of playing them: each play goes to the output list, and what is still
 * sounding is kept by name in the `RecordingAudio`, which must outlive the sounds it makes.
 */
#include "device/headless/recording_audio.h"

#include <filesystem>

#include "device/files.h"

namespace device {

class RecordingAudio::Recorded final : public Sound {
public:
    Recorded(RecordingAudio& audio, Output::Kind kind) : audio_(audio), kind_(kind) {}

    // Calls `done` before returning. The name is the path's stem, so "clips/pop.ogg" gives "pop",
    // even when the file is missing.
    void load(const std::string& path, Loaded done) override {
        name_ = std::filesystem::path(path).stem().string();
        done(exists(path));
    }

    void play(const Playback&) override {
        audio_.outputs_.push_back({kind_, name_});
        if (kind_ == Output::Kind::Music) {
            audio_.music_ = name_;
        } else {
            audio_.effects_.insert(name_);
            // Play, play counts one cut; play, stop, play counts none.
            if (sounding_) ++audio_.cuts_[name_];
            sounding_ = true;
        }
    }

    void stop() override {
        // If another track has started since, stopping this one leaves that one noted.
        if (audio_.music_ == name_) audio_.music_.clear();
        audio_.effects_.erase(name_);
        sounding_ = false;
    }

private:
    RecordingAudio& audio_;
    Output::Kind kind_;
    std::string name_;
    bool sounding_ = false;
};

int RecordingAudio::cuts(const std::string& name) const {
    const auto found = cuts_.find(name);
    return found == cuts_.end() ? 0 : found->second;
}

std::unique_ptr<Sound> RecordingAudio::makeMusic() {
    return std::make_unique<Recorded>(*this, Output::Kind::Music);
}

std::unique_ptr<Sound> RecordingAudio::makeEffect() {
    return std::make_unique<Recorded>(*this, Output::Kind::Effect);
}

}  // namespace device
