#include "render/compositing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {
namespace {

/// A pixel's neighbours are weighed in 7 bits, and places are reckoned in 16.16 fixed point.
constexpr int weightBits = 7;
constexpr std::uint32_t fullWeight = 1U << weightBits;
constexpr int fractionBits = 16;
constexpr double fixedOne = 1 << fractionBits;

constexpr std::uint64_t lowBytes = 0x00ff00ff00ff00ff;

/// Blue, red, green and alpha, in that order, each in a lane of 16 bits.
std::uint64_t lanes(std::uint32_t pixel) {
    return (std::uint64_t{pixel & 0xff00ff00} << 24) | (pixel & 0x00ff00ff);
}

/// The four neighbours weighed across, `right` out of the full weight, then down.
std::uint64_t mix(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft, std::uint32_t bottomRight,
                  std::uint32_t right, std::uint32_t down) {
    const std::uint64_t top = lanes(topLeft) * (fullWeight - right) + lanes(topRight) * right;
    const std::uint64_t bottom = lanes(bottomLeft) * (fullWeight - right) + lanes(bottomRight) * right;
    // Weighed twice, a lane needs 32 bits: blue and green first, then red and alpha.
    constexpr std::uint64_t everyOther = 0x0000ffff0000ffff;
    constexpr std::uint64_t half = 1U << (2 * weightBits - 1);
    const auto weighDown = [&](int shift) {
        const std::uint64_t sum =
            ((top >> shift) & everyOther) * (fullWeight - down) + ((bottom >> shift) & everyOther) * down;
        return ((sum + (half | half << 32)) >> (2 * weightBits)) & 0x000000ff000000ff;
    };
    return weighDown(0) | weighDown(16) << 16;
}

/// A premultiplied pixel, in lanes, over one of 32-bit RGB.
std::uint32_t over(std::uint64_t pixel, std::uint32_t under) {
    const std::uint64_t behind = lanes(under) & 0x000000ff00ff00ff;
    // Divided by 255 and rounded, as pixman does.
    std::uint64_t shown = behind * (255 - (pixel >> 48)) + 0x0080008000800080;
    shown = ((shown + ((shown >> 8) & lowBytes)) >> 8) & lowBytes;
    const std::uint64_t sum = pixel + shown;
    return 0xff000000 | static_cast<std::uint32_t>(sum & 0x00ff00ff) | static_cast<std::uint32_t>((sum >> 24) & 0xff00);
}

struct Pixels {
    unsigned char* data;
    int width;
    int height;
    int stride;

    explicit Pixels(cairo_surface_t* surface)
        : data(cairo_image_surface_get_data(surface)),
          width(cairo_image_surface_get_width(surface)),
          height(cairo_image_surface_get_height(surface)),
          stride(cairo_image_surface_get_stride(surface)) {}

    std::uint32_t* row(std::int64_t y) const { return reinterpret_cast<std::uint32_t*>(data + y * stride); }
    std::uint32_t at(std::int64_t x, std::int64_t y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : row(y)[x];
    }
};

/// Narrows the columns `[first, last)` to about those where `start + x * step`, in pixels, lies within (-1, `size`):
/// beyond, all four neighbours are clear.
void narrow(int& first, int& last, std::int64_t start, std::int64_t step, int size) {
    if (step == 0) {
        if (static_cast<double>(start) < -fixedOne || static_cast<double>(start) >= size * fixedOne) last = first;
        return;
    }
    const double low = (-fixedOne - static_cast<double>(start)) / static_cast<double>(step);
    const double high = (size * fixedOne - static_cast<double>(start)) / static_cast<double>(step);
    first = std::max(first, static_cast<int>(std::max(-1e9, std::floor(std::min(low, high)))) - 1);
    last = std::min(last, static_cast<int>(std::min(1e9, std::ceil(std::max(low, high)))) + 1);
}

}  // namespace

void paintTurned(cairo_surface_t* target, cairo_surface_t* raster, const engine::Matrix& toRaster,
                 std::span<const engine::Rect> boxes, double alpha) {
    cairo_surface_flush(target);
    cairo_surface_flush(raster);
    const Pixels picture(target);
    const Pixels source(raster);
    const auto fade = static_cast<std::uint64_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
    const auto stepX = std::llround(toRaster.a * fixedOne);
    const auto stepY = std::llround(toRaster.b * fixedOne);
    for (const engine::Rect& box : boxes) {
        const int left = std::max(0, static_cast<int>(box.x));
        const int right = std::min(picture.width, static_cast<int>(box.right()));
        const int top = std::max(0, static_cast<int>(box.y));
        const int bottom = std::min(picture.height, static_cast<int>(box.bottom()));
        if (left >= right || top >= bottom) continue;
        for (int y = top; y < bottom; ++y) {
            // Pixels are sampled at their centres, from the raster's between its pixels' centres. Reckoned from the
            // row's start, each pixel comes out the same whatever box it is painted in.
            const engine::Point start = toRaster.apply(engine::Point{0.5, y + 0.5});
            const auto startX = std::llround((start.x - 0.5) * fixedOne);
            const auto startY = std::llround((start.y - 0.5) * fixedOne);
            int first = left;
            int last = right;
            narrow(first, last, startX, stepX, source.width);
            narrow(first, last, startY, stepY, source.height);
            std::uint32_t* row = picture.row(y);
            for (int x = first; x < last; ++x) {
                const std::int64_t placeX = startX + x * stepX;
                const std::int64_t placeY = startY + x * stepY;
                const std::int64_t column = placeX >> fractionBits;
                const std::int64_t line = placeY >> fractionBits;
                if (column < -1 || line < -1 || column >= source.width || line >= source.height) continue;
                std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
                if (column >= 0 && line >= 0 && column + 1 < source.width && line + 1 < source.height) {
                    const std::uint32_t* above = source.row(line) + column;
                    const std::uint32_t* below = source.row(line + 1) + column;
                    topLeft = above[0];
                    topRight = above[1];
                    bottomLeft = below[0];
                    bottomRight = below[1];
                } else {
                    topLeft = source.at(column, line);
                    topRight = source.at(column + 1, line);
                    bottomLeft = source.at(column, line + 1);
                    bottomRight = source.at(column + 1, line + 1);
                }
                // Most of a turned box is clear.
                if ((topLeft | topRight | bottomLeft | bottomRight) == 0) continue;
                constexpr int shift = fractionBits - weightBits;
                std::uint64_t pixel = mix(topLeft, topRight, bottomLeft, bottomRight,
                                          static_cast<std::uint32_t>(placeX >> shift) & (fullWeight - 1),
                                          static_cast<std::uint32_t>(placeY >> shift) & (fullWeight - 1));
                if (fade < 256) pixel = ((pixel * fade) >> 8) & lowBytes;
                row[x] = over(pixel, row[x]);
            }
        }
        cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
    }
}

}  // namespace render
