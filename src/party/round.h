#pragma once

#include <functional>
#include <optional>

#include "party/choice_panel.h"
#include "party/cone.h"
#include "party/rules/dressing.h"
#include "play/sound_hub.h"

namespace party {

/// The dressing of one cone, from its arrival until the table is cleared for the celebration.
class Round {
public:
    using Won = std::function<void(int seconds)>;

    /// Without a level it is free play: all designs, no target, no clock and no win.
    Round(engine::Scope& owner, play::SoundHub& sound, engine::Node& view, std::optional<int> level, Won won);

    /// Sends away everything but the cone.
    void clearTable(engine::Action cleared);

private:
    void begin();
    void setTarget();
    void preview();
    void startClock();
    void allowPlay();
    void choose(Kind kind, int design);

    play::SoundHub& sound_;
    engine::Node& view_;
    engine::Node& blocker_;
    engine::Node& targetPanel_;
    engine::Point targetHome_;
    std::optional<int> number_;
    Level level_;
    Won won_;
    engine::Scope scope_;
    Dressing dressing_;
    Cone cone_;
    ChoicePanel choices_;
    engine::Task clock_;
    int seconds_ = 0;
};

}  // namespace party
