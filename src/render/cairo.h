/*
 * Holds cairo surfaces and contexts in owners that destroy them, and turns the engine's matrices,
 * colours and rectangles into cairo calls.
 */
#pragma once

#include <cairo.h>

#include <functional>

#include "engine/geometry.h"
#include "engine/owned.h"

namespace render {

using Surface = engine::Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = engine::Owned<cairo_t, cairo_destroy>;
using Painter = std::function<void(cairo_t*)>;

inline Surface makeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return Surface(cairo_image_surface_create(format, width, height));
}

// Adds to the transformation already set: points go through m first, then through the earlier one.
inline void transform(cairo_t* canvas, const engine::Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(canvas, &matrix);
}

inline void setColor(cairo_t* canvas, engine::Color color, double alpha = 1) {
    cairo_set_source_rgba(canvas, color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0, alpha);
}

// Only extends the current path; nothing shows until the caller fills or strokes it.
inline void addRect(cairo_t* canvas, const engine::Rect& rect) {
    cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace render
