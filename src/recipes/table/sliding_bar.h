#pragma once

#include "engine/node.h"
#include "engine/scope.h"

namespace recipes::table {

/// A progress bar whose filling catches up with the work that is done, frame by frame.
class SlidingBar {
public:
    /// How long a step lasts after its bar has run full.
    static constexpr double lingerMs = 1500;

    SlidingBar(engine::Scope& owner, engine::Node& bar);

    void advance(double units) { goal_ += units; }
    /// The work is done: the bar runs on to its end.
    void complete(engine::Action full) { full_ = std::move(full); }

private:
    void slide();

    engine::Scope scope_;
    engine::Node& filling_;
    double goal_;
    engine::Action full_;
};

}  // namespace recipes::table
