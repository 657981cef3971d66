#pragma once

#include <array>

namespace recipes {

/// What the player chose for each of the four cups. It lasts for the run and is shared by all recipes.
struct Choices {
    /// Frames of the cream layer, on which 1 shows none.
    std::array<int, 4> creams{3, 7, 11, 14};
    /// Frames of the topping layer, on which 1 shows none.
    std::array<int, 4> decorations{1, 1, 1, 1};
};

}  // namespace recipes
