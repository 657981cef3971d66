/*
 * Maps the elapsed share of a movement, from 0 to 1, to the share of the way covered. The basic
 * curves are written in their "in" form, and `out` and `inOut` derive the other two forms from
 * them.
 */
#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = double (*)(double);

double quad(double t) {
    return t * t;
}

double cubic(double t) {
    return t * t * t;
}

double strong(double t) {
    return std::pow(t, 5);
}

// Dips below 0 before it rises: at 0.5 it gives about -0.088, so callers must cope with results
// outside 0 to 1.
double back(double t) {
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elastic(double t) {
    constexpr double period = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / period);
}

// Turns the curve around: quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double out(Curve in, double t) {
    return 1 - in(1 - t);
}

// The halves meet at 0.5 because the basic curves reach 1 at time 1.
double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease ease, double time) {
    // The ends are exact, which `elastic` alone would miss at 0 by about 0.0005. `Hold` also
    // relies on this: it stays at 0 and jumps to 1 at the end.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::Hold: return 0;
        case Ease::QuadIn: return quad(time);
        case Ease::QuadOut: return out(quad, time);
        case Ease::QuadInOut: return inOut(quad, time);
        case Ease::CubicIn: return cubic(time);
        case Ease::CubicOut: return out(cubic, time);
        case Ease::CubicInOut: return inOut(cubic, time);
        case Ease::StrongIn: return strong(time);
        case Ease::StrongOut: return out(strong, time);
        case Ease::StrongInOut: return inOut(strong, time);
        case Ease::BackIn: return back(time);
        case Ease::BackOut: return out(back, time);
        case Ease::BackInOut: return inOut(back, time);
        case Ease::ElasticIn: return elastic(time);
        case Ease::ElasticOut: return out(elastic, time);
        case Ease::ElasticInOut: return inOut(elastic, time);
    }
    return time;
}

}  // namespace engine
