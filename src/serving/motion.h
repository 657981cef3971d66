#pragma once

#include "engine/tween.h"

// How the panels and the customers come and go.

namespace serving {

inline constexpr engine::Tween slideIn{.to = engine::Point{625.45, 427.05}, .ms = 2000};
inline constexpr engine::Tween slideDown{.to = engine::Point{625.45, 1500}, .ms = 2000};

constexpr engine::Transition wipeIn(double ms, engine::Anchor from) {
    return {.effect = engine::Effect::Wipe, .ms = ms, .ease = engine::Ease::StrongOut, .from = from};
}

}  // namespace serving
