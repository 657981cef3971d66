#pragma once

#include <optional>

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/sound_hub.h"

namespace recipes {

struct BiteRules {
    double radius = 50;
    /// From the press to the middle of its hole.
    engine::Point offset;
    /// Where on the stage a press counts, edges included. Without it, every press does.
    std::optional<engine::Rect> area;
};

/// Eating: each press bites a hole out of the food, and the third leaves nothing of it.
class Bites {
public:
    /// From the last bite to the end screen.
    static constexpr double pauseMs = 800;

    Bites(engine::Scope& owner, play::SoundHub& sound, const BiteRules& rules);

    /// Shows `hint`, a "recipes/ending#eat_hint", until the food is eaten. The holes stay in `food` until
    /// `Node::clearErased`.
    void start(engine::Node& food, engine::Node& hint, engine::Action eaten);

private:
    bool counts(engine::Point press) const;
    void bite(engine::Node& food, engine::Point press);

    engine::Scope scope_;
    play::SoundHub& sound_;
    BiteRules rules_;
    engine::Handle<engine::Clip> crumbs_;
    int taken_ = 0;
};

}  // namespace recipes
