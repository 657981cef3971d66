#pragma once

#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace engine {

/// A running tween. It keeps its node alive, so it completes even when the node has left the stage.
class TweenJob final : public TimedJob {
public:
    TweenJob(Node& node, const Tween& tween, Action done);

    void aim(Property property, double target);
    /// Takes over its properties from the node's other tweens; called once the job is live.
    void launch();

    Instants remaining() const override;
    void pass(Instants time) override;
    void fire() override;
    bool animates() const override { return moving_; }

private:
    struct Track {
        Property property;
        double from;
        double to;
    };

    void begin();
    void yieldTo(const TweenJob& newer);
    void apply();

    std::shared_ptr<Node> node_;
    std::vector<Track> tracks_;
    Action done_;
    Instants delay_;
    Instants duration_;
    Instants elapsed_ = 0;
    Ease ease_;
    int roundsLeft_;
    bool yoyo_;
    bool backwards_ = false;
    bool moving_ = false;
};

}  // namespace engine
