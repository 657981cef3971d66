#include "device/headless/recording_audio.h"

#include <filesystem>

#include "device/files.h"

namespace device {

class RecordingAudio::Recorded final : public Sound {
public:
    Recorded(RecordingAudio& audio, Output::Kind kind, const std::string& path)
        : audio_(audio), output_{kind, std::filesystem::path(path).stem().string()} {}

    void play(double, int, double) override {
        audio_.outputs_.push_back(output_);
        if (output_.kind == Output::Kind::Music) audio_.music_ = output_.name;
    }

    void stop() override {
        if (audio_.music_ == output_.name) audio_.music_.clear();
    }

private:
    RecordingAudio& audio_;
    Output output_;
};

std::unique_ptr<Sound> RecordingAudio::loadMusic(const std::string& path) {
    return exists(path) ? std::make_unique<Recorded>(*this, Output::Kind::Music, path) : nullptr;
}

std::unique_ptr<Sound> RecordingAudio::loadEffect(const std::string& path) {
    return exists(path) ? std::make_unique<Recorded>(*this, Output::Kind::Effect, path) : nullptr;
}

}  // namespace device
