#pragma once

#include <array>

#include "recipes/step_host.h"

namespace recipes::table {

/// The cook recipe makes six of everything.
inline constexpr int portions = 6;

/// The kind of each cone, 1 to 3.
using ConeKinds = std::array<int, portions>;
inline constexpr ConeKinds firstKinds{1, 1, 1, 1, 1, 1};

/// What a step of the cook recipe may ask of its page, beyond what every step may.
class TableHost : public StepHost {
public:
    /// All that one step hands to another. Back and skip forget it.
    virtual ConeKinds& coneKinds() = 0;
    virtual void showMixerHint(bool shown) = 0;
};

}  // namespace recipes::table
