#pragma once

namespace recipes {

/// How far a scoop in the hand is turned: level, or tipped down to dip.
inline constexpr double levelAngle = -10;
inline constexpr double dippingAngle = -33;

}  // namespace recipes
