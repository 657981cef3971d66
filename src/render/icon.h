#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

/// An SVG file drawn over a square of `size` pixels a side, row by row, each pixel 0xAARRGGBB with its colour
/// not multiplied by its alpha, as window systems take an icon. Empty where the file cannot be read.
std::vector<std::uint32_t> drawIcon(const std::string& file, int size);

}  // namespace render
