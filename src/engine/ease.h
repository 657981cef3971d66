#pragma once

namespace engine {

enum class Ease {
    Linear,
    Hold,  ///< Stays at the start, and jumps at the very end.
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    StrongIn,
    StrongOut,
    StrongInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

/// The share of the way covered after the share `time` of the duration; exactly 0 and 1 at the ends.
double eased(Ease ease, double time);

}  // namespace engine
