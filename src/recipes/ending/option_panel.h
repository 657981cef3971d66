#pragma once

#include "engine/clip.h"

// What the decorating steps do with an option panel, whose counter `cc` has one frame for each option.

namespace recipes {

/// Moves the counter on, round and round, and gives the frame that a layer shows for the new option. A layer that
/// starts bare has one frame more than the counter, and that last frame stands for the counter's first.
int nextOption(const engine::Node& panel, const engine::Clip& layer);

/// Plays the view's child `sparkle` over a cup that has just changed.
void sparkleOver(const engine::Node& view, const engine::Node& cup);

}  // namespace recipes
