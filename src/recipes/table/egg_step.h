#pragma once

#include "recipes/gestures/pointer_speed.h"
#include "recipes/step.h"

namespace recipes::table {

/// Two eggs are cracked by flicking them across the mixer.
class EggStep : public Step {
public:
    explicit EggStep(StepHost& host);

private:
    void offerEggs();
    void take(engine::Node& egg);
    void crack();

    engine::Clip& mixer_;
    engine::Node& zone_;
    engine::Scope flick_;
    PointerSpeed speed_;
};

}  // namespace recipes::table
