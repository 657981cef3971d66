#pragma once

#include <utility>

#include "engine/scope.h"
#include "engine/stage.h"

namespace recipes {

/// The way that the pointer went during the last frame, for strokes and flicks.
class PointerSpeed {
public:
    /// From rest, until the task is cancelled or the scope ends.
    engine::Task measure(engine::Scope& scope) {
        const engine::Input& input = scope.stage().input();
        perFrame_ = {};
        return scope.eachFrame([this, &input, last = input.position()]() mutable {
            perFrame_ = input.position() - std::exchange(last, input.position());
        });
    }

    engine::Point perFrame() const { return perFrame_; }

private:
    engine::Point perFrame_;
};

}  // namespace recipes
