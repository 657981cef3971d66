#pragma once

// A cream index is the frame of a cream layer: 1 shows no cream, and four presses make four flavours each.
// Decoration indexes are laid out alike, with a tool in place of the flavour.

namespace recipes {

inline constexpr int noCream = 1;
inline constexpr int flavourCount = 4;

constexpr int creamIndex(int press, int flavour) {
    return flavourCount * (press - 1) + flavour + 1;
}
constexpr int pressOf(int cream) {
    return (cream - 2) / flavourCount + 1;
}
constexpr int flavourOf(int cream) {
    return (cream - 2) % flavourCount + 1;
}

}  // namespace recipes
