#pragma once

#include "recipes/step.h"

namespace recipes::table {

/// Two eggs are cracked by flicking them across the mixer.
class EggStep : public Step {
public:
    explicit EggStep(StepHost& host);

private:
    void offerEggs(engine::Point hint);
    void take(engine::Node& egg);
    void measureSpeed();
    void crack(engine::Node& carried);

    engine::Clip& mixer_;
    engine::Node& zone_;
    engine::Scope flick_;
    engine::Point lastPointer_;
    /// The pointer's way during the last frame.
    engine::Point speed_;
};

}  // namespace recipes::table
