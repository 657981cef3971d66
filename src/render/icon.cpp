/*
 * Renders an SVG through librsvg onto a cairo surface, then copies the pixels into a tightly
 * packed vector, dividing the alpha back out of each colour. A failed load or a failed render both
 * end in an empty vector, with the error details dropped.
 */
#include "render/icon.h"

#include <librsvg/rsvg.h>

#include <cstring>

#include "engine/owned.h"
#include "render/cairo.h"

namespace render {

std::vector<std::uint32_t> drawIcon(const std::string& file, int size) {
    const engine::Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(file.c_str(), nullptr));
    if (!svg) return {};
    const Surface surface = makeSurface(size, size);
    const Canvas canvas(cairo_create(surface.get()));
    const RsvgRectangle square{0, 0, static_cast<double>(size), static_cast<double>(size)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &square, nullptr)) return {};
    // Cairo may hold back drawing, so it must be flushed before its memory is read directly.
    cairo_surface_flush(surface.get());

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
            const std::uint32_t alpha = pixel >> 24;
            // Alpha 0 would divide by zero, and at 255 the colours are already plain.
            if (alpha && alpha < 255) {
                std::uint32_t plain = alpha << 24;
                // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128.
                for (int shift = 0; shift < 24; shift += 8)
                    plain |= ((((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha) << shift;
                pixel = plain;
            }
            pixels[static_cast<std::size_t>(y) * size + x] = pixel;
        }
    }
    return pixels;
}

}  // namespace render
