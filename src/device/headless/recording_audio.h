#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "device/audio.h"

namespace device {

/// Something that a player would have heard, or seen the system do.
struct Output {
    enum class Kind { Effect, Music, Link, Quit };

    Kind kind;
    std::string name;
};

/// Plays nothing, and notes each play by the sound's name.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(std::vector<Output>& outputs) : outputs_(outputs) {}

    std::unique_ptr<Sound> makeMusic() override;
    std::unique_ptr<Sound> makeEffect() override;

    /// The track that was started last and not stopped since; empty when there is silence.
    const std::string& music() const { return music_; }
    /// The effects that were started and not stopped since. None ends by itself here.
    const std::set<std::string>& effects() const { return effects_; }
    /// How often a play of that effect cut short an earlier play on the same channel.
    int cuts(const std::string& name) const;

private:
    class Recorded;

    std::vector<Output>& outputs_;
    std::string music_;
    std::set<std::string> effects_;
    std::map<std::string, int> cuts_;
};

}  // namespace device
