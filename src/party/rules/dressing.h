#pragma once

#include <optional>

#include "party/rules/levels.h"

namespace party {

/// A cone being dressed, and the judge of each choice.
class Dressing {
public:
    /// Without a target every choice is accepted, and the cone is never complete.
    explicit Dressing(std::optional<Outfit> target = {}) : target_(target) {}

    /// Whether the design is accepted. A refused one leaves its layer bare, whatever was there.
    bool choose(Kind kind, int design);
    bool complete() const;

private:
    bool accepts(Kind kind, int design) const;

    std::optional<Outfit> target_;
    Outfit worn_;
};

}  // namespace party
