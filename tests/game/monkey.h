#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "render/renderer.h"
#include "support/player.h"

namespace game {

/// Plays at random, but mostly on things that listen, so that it gets deep into every mode.
class Monkey : public support::Player {
public:
    explicit Monkey(const support::Setup& setup);

    void playFor(double ms);
    /// The pages and game pieces that it has been on, so that a long run can tell how far it got.
    const std::set<std::string>& visited() const { return visited_; }
    /// Prefers whatever closes or leaves, and plays on where there is no such thing. Throws if it is stuck.
    void findTheTitle();

private:
    void act();
    void usePointer();
    void useDevice();
    void flick();
    void look();
    bool chance(double share) { return random_.fraction() < share; }
    engine::Point anywhere();
    /// A point on one of the shown nodes that `wanted` accepts, or anywhere.
    engine::Point pointOnAny(bool (*wanted)(const engine::Node&));

    engine::Random random_;
    std::unique_ptr<render::Renderer> renderer_;
    std::set<std::string> visited_;
};

}  // namespace game
