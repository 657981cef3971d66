#pragma once

#include "engine/clip.h"
#include "engine/scope.h"

namespace factory {

/// The robot on the upper deck. Its clip reports the end of each of its gestures.
class Carrier {
public:
    Carrier(engine::Scope& owner, engine::Node& floor, double moveMs);

    /// Takes a cup from the cup machine and brings it under the lining machine.
    void fetch(int cupType, engine::Action done);
    void haveLined(engine::Action done);
    /// Leaves the cup above the lift.
    void setDown(engine::Action done);
    void goHome(engine::Action done);

    void onTouch(engine::Action action);

private:
    void dropNextCup();
    void driveTo(double x, engine::Ease ease, engine::Action done);

    engine::Scope scope_;
    engine::Node& floor_;
    engine::Clip& view_;
    engine::Clip& nextCup_;
    double moveMs_;
};

}  // namespace factory
