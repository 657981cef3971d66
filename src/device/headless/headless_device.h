/*
 * Stands in for a phone with plain fields: its driver sets what the device senses, while sounds,
 * links and quit requests gather in one list in the order they happen. Taking the outputs empties
 * that list but leaves the audio's record of what is still sounding.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "device/device.h"
#include "device/headless/recording_audio.h"

namespace device {

struct HeadlessOptions {
    std::string language = "en";
    bool microphone = true;
    bool accelerometer = true;
};

/// A device without screen or speaker, for the puppet and the tests. It notes what would have left it.
class HeadlessDevice final : public Device {
public:
    HeadlessDevice(engine::Stage& stage, Folders folders, HeadlessOptions options = {})
        : Device(stage, std::move(folders)), options_(std::move(options)), audio_(outputs_) {}

    RecordingAudio& audio() override { return audio_; }
    std::string language() const override { return options_.language; }
    bool hasAccelerometer() const override { return options_.accelerometer; }
    bool hasMicrophone() const override { return options_.microphone; }
    void openLink(const std::string& url) override { outputs_.push_back({Output::Kind::Link, url}); }
    void quit() override { outputs_.push_back({Output::Kind::Quit, {}}); }

    void permitMicrophone(bool permitted) { options_.microphone = permitted; }
    void blow(int level) { level_ = level; }
    bool capturing() const { return capturing_; }
    /// What has happened since the last call.
    std::vector<Output> takeOutputs() { return std::exchange(outputs_, {}); }

private:
    void setCapturing(bool capturing) override { capturing_ = capturing; }
    // Withdrawing permission hides the level without losing it: after `blow(60)` this gives 0
    // until permission returns, then 60 again.
    int capturedLevel() override { return options_.microphone ? level_ : 0; }

    HeadlessOptions options_;
    // Must stay declared before `audio_`, which keeps a reference to it: the list is then built
    // first and destroyed last.
    std::vector<Output> outputs_;
    RecordingAudio audio_;
    int level_ = 0;
    bool capturing_ = false;
};

}  // namespace device
