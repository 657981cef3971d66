#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "render/renderer.h"

namespace support {

/// Where a picture drawn frame by frame differs from a fresh one of the same tree.
struct Difference {
    int pixels = 0;
    int mostLevels = 0;
    engine::Rect around;

    std::string describe() const;
};

/// Draws `root` afresh, sharp, and compares: pixel for pixel where `drawn` is sharp, and where it is fast, but
/// where either picture draws what it stretched.
Difference fromFresh(const render::Renderer& drawn, render::Renderer::Quality quality, const engine::Node& root);

}  // namespace support
