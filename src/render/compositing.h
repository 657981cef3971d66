#pragma once

#include <span>

#include "render/raster_cache.h"

namespace render {

/// Lays a raster of premultiplied pixels over 32-bit RGB pixels through any matrix, smoothed between its four
/// nearest pixels, within some whole-pixel boxes of the picture. Each pixel of the picture comes out the same
/// whatever boxes it falls in. Pixman does the same for a turned source at about twice the cost.
void paintTurned(cairo_surface_t* target, const Raster& raster, const engine::Matrix& toRaster,
                 std::span<const engine::Rect> boxes, double alpha);

}  // namespace render
