/*
 * Draws the same tree once more with a new renderer of the same size, always sharp, and compares
 * the two images pixel by pixel. Pixels that differ are counted and enclosed in one rectangle,
 * with the largest gap in a channel, unless they touch the bounds of something stretched in fast
 * quality.
 */
#include "render/fresh_picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "support/assets.h"

namespace support {

using engine::Rect;
using render::Renderer;

std::string Difference::describe() const {
    return fmt::format("{} px up to {} levels within [{}, {}, {}, {}]", pixels, mostLevels, around.x, around.y,
                       around.width, around.height);
}

Difference fromFresh(const Renderer& drawn, Renderer::Quality quality, const engine::Node& root) {
    const auto width = cairo_image_surface_get_width(drawn.image());
    const auto height = cairo_image_surface_get_height(drawn.image());
    Renderer fresh(studio(), width, height);
    fresh.draw(root, Renderer::Quality::Sharp);
    // Where either picture draws what the fast one stretched.
    const std::vector<std::uint64_t> stretched =
        quality == Renderer::Quality::Fast ? drawn.stretched() : std::vector<std::uint64_t>{};
    std::vector<Rect> excepted = drawn.boundsOf(stretched);
    std::ranges::copy(fresh.boundsOf(stretched), std::back_inserter(excepted));
    const unsigned char* drawnData = cairo_image_surface_get_data(drawn.image());
    const unsigned char* freshData = cairo_image_surface_get_data(fresh.image());
    // The strides are asked of both images, and rows are found by them, since a row may be padded
    // beyond its pixels.
    const int drawnStride = cairo_image_surface_get_stride(drawn.image());
    const int freshStride = cairo_image_surface_get_stride(fresh.image());
    const auto rowOf = [](const unsigned char* data, int stride, int y) {
        return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
    };
    // Pixels only, without the padding, whose bytes mean nothing.
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    Difference found;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* drawnRow = rowOf(drawnData, drawnStride, y);
        const std::uint32_t* freshRow = rowOf(freshData, freshStride, y);
        // Most rows are alike byte for byte; those that are not may differ only in the unused byte of a pixel.
        if (std::memcmp(drawnRow, freshRow, rowBytes) == 0) continue;
        for (int x = 0; x < width; ++x) {
            const engine::Color one{drawnRow[x] & 0xffffff};
            const engine::Color other{freshRow[x] & 0xffffff};
            if (one == other) continue;
            const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
            // Asked last, as it goes through the whole list, and pixels that are equal have left
            // the loop by then.
            if (std::ranges::any_of(excepted, [&](const Rect& rect) { return rect.overlaps(pixel); })) continue;
            ++found.pixels;
            // The largest gap of one channel so far: 0x102030 against 0x102835 differs by 0, 8 and
            // 5, and counts as 8.
            found.mostLevels = std::max({found.mostLevels, std::abs(one.red() - other.red()),
                                         std::abs(one.green() - other.green()), std::abs(one.blue() - other.blue())});
            found.around = found.around.united(pixel);
        }
    }
    return found;
}

}  // namespace support
