#pragma once

#include <optional>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

/// Where a node is to go, and how: `{.to = Point{235, 420}, .ms = 500}`. What is not named stays as it is.
struct Tween {
    std::optional<Point> to;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    double ms = 0;
    /// A delayed tween reads its start values, and replaces other tweens, when the delay is over.
    double delay = 0;
    Ease ease = Ease::QuadOut;
    /// Further rounds; a negative number never ends.
    int repeat = 0;
    /// Every second round runs backwards.
    bool yoyo = false;
};

/// Iris and wipe uncover a node; fly and zoom bring it in without touching its position or scale.
enum class Effect { None, Iris, Wipe, Fly, Zoom };

/// The nine-point grid, counted row by row from 1.
enum class Anchor { TopLeft = 1, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct Transition {
    Effect effect = Effect::Iris;
    /// A node that went out stays unseen until it comes in again, or `Node::clearTransition`.
    bool out = false;
    double ms = 0;
    Ease ease = Ease::QuadOut;
    Anchor from = Anchor::Centre;
};

}  // namespace engine
