#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "render/renderer.h"
#include "support/player.h"

namespace game {

/// Plays at random, but mostly on things that listen, so that it gets deep into every mode. It drives a player
/// that may have brought the game anywhere first, and remembers its last actions for the failure.
class Monkey {
public:
    Monkey(support::Player& player, std::uint32_t seed);

    /// Every few actions, and at the end, these two read every store on the disk, and throw when one does not parse.
    void playFor(double ms);
    /// Up to that many actions, for as long as `goOn` holds, and gives the number done.
    int play(int actions, const std::function<bool()>& goOn);
    /// The share of presses on what ends a step (menus, skip, another app, leaving the game) that it aims
    /// elsewhere, so that it spends its time on the step.
    void stayOnTheStep(double share) { staying_ = share; }
    /// The pages and game pieces that it has been on, so that a long run can tell how far it got.
    const std::set<std::string>& visited() const { return visited_; }
    /// Prefers whatever closes or leaves, and plays on where there is no such thing. Throws if it is stuck.
    void findTheTitle();
    /// The same, but the mode select will do as well.
    void findTheTitleOrModeSelect();
    /// The last actions, oldest first, one a line, each with the time and the page or piece it was done on.
    std::string lastActions() const;

private:
    void findHome(bool modeSelectWill);
    void act();
    void usePointer();
    void useDevice();
    void flick();
    void look();
    void readStores() const;
    /// Notes an action in the ring of the last ones.
    void note(const std::string& action);
    std::string at(engine::Point point) const;
    /// The point, or another one when it would end the step and the monkey stays.
    engine::Point aim(engine::Point point);
    bool chance(double share) { return random_.fraction() < share; }
    engine::Point anywhere();
    /// A point of the stage on one of the shown nodes that `wanted` accepts, or anywhere on the stage.
    engine::Point pointOnAny(bool (*wanted)(const engine::Node&));

    support::Player& player_;
    engine::Random random_;
    std::unique_ptr<render::Renderer> renderer_;
    std::set<std::string> visited_;
    std::deque<std::string> lastActions_;
    double staying_ = 0;
};

/// The whole number in the environment variable `name`, or `otherwise` where it is not set.
int setting(const char* name, int otherwise);

}  // namespace game
