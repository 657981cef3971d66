#include "render/compositing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include <emmintrin.h>

namespace render {
namespace {

/// A pixel's neighbours are weighed in 7 bits, and places are reckoned in 16.16 fixed point.
constexpr int weightBits = 7;
constexpr std::uint32_t fullWeight = 1U << weightBits;
constexpr int fractionBits = 16;
constexpr double fixedOne = 1 << fractionBits;

/// Two neighbouring pixels, each channel in a lane of 16 bits.
__m128i widened(std::uint64_t pair) {
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(pair)), _mm_setzero_si128());
}

/// The four neighbours, above and below, weighed down by `down` out of the full weight, then across by `right`, as
/// the channels of one premultiplied pixel in lanes of 16 bits.
__m128i mix(std::uint64_t above, std::uint64_t below, std::uint32_t right, std::uint32_t down) {
    const auto weight = [](std::uint32_t w) { return _mm_set1_epi16(static_cast<short>(w)); };
    // Left and right of each channel, up to 255 times the full weight.
    const __m128i columns = _mm_add_epi16(_mm_mullo_epi16(widened(above), weight(fullWeight - down)),
                                          _mm_mullo_epi16(widened(below), weight(down)));
    const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
    const __m128i across = _mm_set1_epi32(static_cast<int>((right << 16) | (fullWeight - right)));
    const __m128i sums = _mm_madd_epi16(pairs, across);
    constexpr int bits = 2 * weightBits;
    const __m128i channels = _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(1 << (bits - 1))), bits);
    return _mm_packs_epi32(channels, channels);
}

/// A premultiplied pixel, in lanes, over one of 32-bit RGB.
std::uint32_t over(__m128i pixel, std::uint32_t under) {
    const __m128i behind = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(under)), _mm_setzero_si128());
    const __m128i clear = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(pixel, _MM_SHUFFLE(3, 3, 3, 3)));
    // Divided by 255 and rounded, as pixman does.
    __m128i shown = _mm_add_epi16(_mm_mullo_epi16(behind, clear), _mm_set1_epi16(0x80));
    shown = _mm_srli_epi16(_mm_add_epi16(shown, _mm_srli_epi16(shown, 8)), 8);
    const __m128i sum = _mm_add_epi16(pixel, shown);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum))) | 0xff000000;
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

/// Narrows the columns `[first, last)` to about those where `start + x * step`, in pixels, lies within (`low`,
/// `high`), erring outwards by a column.
void narrow(int& first, int& last, std::int64_t start, std::int64_t step, double low, double high) {
    if (step == 0) {
        if (static_cast<double>(start) < low * fixedOne || static_cast<double>(start) >= high * fixedOne) last = first;
        return;
    }
    const double from = (low * fixedOne - static_cast<double>(start)) / static_cast<double>(step);
    const double to = (high * fixedOne - static_cast<double>(start)) / static_cast<double>(step);
    first = std::max(first, static_cast<int>(std::max(-1e9, std::floor(std::min(from, to)))) - 1);
    last = std::min(last, static_cast<int>(std::min(1e9, std::ceil(std::max(from, to)))) + 1);
}

/// The pixels at and right of (`column`, `line`) and those below them, as pairs; false where all four are surely
/// clear, as they are in most of a turned box.
bool neighbours(const Raster& raster, const Pixels& source, std::int64_t column, std::int64_t line,
                std::uint64_t& above, std::uint64_t& below) {
    if (column < -1 || line < -1 || column >= source.width || line >= source.height) return false;
    if (column >= 0 && line >= 0 && column + 1 < source.width && line + 1 < source.height) {
        constexpr int fine = Raster::fineInkSide;
        if (!raster.nearInk[static_cast<std::size_t>(line / fine * raster.fineInkColumns + column / fine)])
            return false;
        std::memcpy(&above, source.row(line) + column, sizeof above);
        std::memcpy(&below, source.row(line + 1) + column, sizeof below);
        return true;
    }
    // At the raster's edges, what lies beyond is clear.
    const auto pair = [&](std::int64_t y) {
        return std::uint64_t{source.at(column + 1, y)} << 32 | source.at(column, y);
    };
    above = pair(line);
    below = pair(line + 1);
    return true;
}

/// Lays the pixel smoothed from four neighbours, at `placeX` and `placeY` in 16.16 fixed point, over `under`.
[[gnu::always_inline]] inline void layOver(std::uint32_t& under, std::uint64_t above, std::uint64_t below,
                                           std::int64_t placeX, std::int64_t placeY, short fade, __m128i fading) {
    // Four neighbours alike mix to themselves, as in most of a flat-coloured drawing.
    const auto alike = static_cast<std::uint32_t>(above);
    if (above == below && above >> 32 == alike) {
        if (alike == 0) return;
        if (alike >> 24 == 0xff && fade == 256) {
            under = alike;
            return;
        }
    }
    constexpr int shift = fractionBits - weightBits;
    __m128i pixel = mix(above, below, static_cast<std::uint32_t>(placeX >> shift) & (fullWeight - 1),
                        static_cast<std::uint32_t>(placeY >> shift) & (fullWeight - 1));
    constexpr std::uint64_t opaquePair = 0xff000000ff000000;
    if (fade == 256 && (above & below & opaquePair) == opaquePair) {
        // Opaque, it hides what lies behind.
        under = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel))) | 0xff000000;
        return;
    }
    if (fade < 256) pixel = _mm_srli_epi16(_mm_mullo_epi16(pixel, fading), 8);
    under = over(pixel, under);
}

/// Of the columns `[first, last)` of a row, those where all four neighbours lie in the raster, which are fetched
/// without asking; empty at `last` where there are none.
std::pair<int, int> inside(int first, int last, std::int64_t startX, std::int64_t stepX, std::int64_t startY,
                           std::int64_t stepY, const Pixels& source) {
    const auto within = [&](int x) {
        const std::int64_t column = (startX + x * stepX) >> fractionBits;
        const std::int64_t line = (startY + x * stepY) >> fractionBits;
        return column >= 0 && line >= 0 && column + 1 < source.width && line + 1 < source.height;
    };
    int inner = first;
    int outer = last;
    narrow(inner, outer, startX, stepX, 0, source.width - 1);
    narrow(inner, outer, startY, stepY, 0, source.height - 1);
    while (inner < outer && !within(inner)) ++inner;
    while (outer > inner && !within(outer - 1)) --outer;
    return inner < outer ? std::pair{inner, outer} : std::pair{last, last};
}

}  // namespace

void paintTurned(cairo_surface_t* target, const Raster& raster, const engine::Matrix& toRaster,
                 std::span<const engine::Rect> boxes, double alpha) {
    cairo_surface_flush(target);
    cairo_surface_flush(raster.surface.get());
    const Pixels picture(target);
    const Pixels source(raster.surface.get());
    // A turned row reads across many of the raster's rows, which the processor cannot foresee: a raster from the
    // last frame is no longer in its caches, and is fetched whole at once.
    constexpr int cacheLine = 64;
    for (std::int64_t offset = 0; offset < std::int64_t{source.stride} * source.height; offset += cacheLine)
        __builtin_prefetch(source.data + offset);
    const auto fade = static_cast<short>(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
    const __m128i fading = _mm_set1_epi16(fade);
    const auto stepX = std::llround(toRaster.a * fixedOne);
    const auto stepY = std::llround(toRaster.b * fixedOne);
    for (const engine::Rect& box : boxes) {
        const int left = std::max(0, static_cast<int>(box.x));
        const int right = std::min(picture.width, static_cast<int>(box.right()));
        const int top = std::max(0, static_cast<int>(box.y));
        const int bottom = std::min(picture.height, static_cast<int>(box.bottom()));
        if (left >= right || top >= bottom) continue;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; x += 16) __builtin_prefetch(picture.row(y) + x, 1);
        }
        for (int y = top; y < bottom; ++y) {
            // Pixels are sampled at their centres, from the raster's between its pixels' centres. Reckoned from the
            // row's start, each pixel comes out the same whatever box it is painted in.
            const engine::Point start = toRaster.apply(engine::Point{0.5, y + 0.5});
            const auto startX = std::llround((start.x - 0.5) * fixedOne);
            const auto startY = std::llround((start.y - 0.5) * fixedOne);
            const auto placeX = [&](int x) { return startX + x * stepX; };
            const auto placeY = [&](int x) { return startY + x * stepY; };
            std::uint32_t* row = picture.row(y);
            const auto lay = [&](int x, std::uint64_t above, std::uint64_t below) __attribute__((always_inline)) {
                layOver(row[x], above, below, placeX(x), placeY(x), fade, fading);
            };
            const auto layAtEdges = [&](int from, int to) {
                for (int x = from; x < to; ++x) {
                    std::uint64_t above;
                    std::uint64_t below;
                    if (neighbours(raster, source, placeX(x) >> fractionBits, placeY(x) >> fractionBits, above, below))
                        lay(x, above, below);
                }
            };
            int first = left;
            int last = right;
            narrow(first, last, startX, stepX, -1, source.width);
            narrow(first, last, startY, stepY, -1, source.height);
            const auto [inner, outer] = inside(first, last, startX, stepX, startY, stepY, source);
            layAtEdges(first, inner);
            constexpr auto fine = static_cast<std::uint64_t>(Raster::fineInkSide);
            const auto inkColumns = static_cast<std::uint64_t>(raster.fineInkColumns);
            for (int x = inner; x < outer; ++x) {
                const auto column = static_cast<std::uint64_t>(placeX(x) >> fractionBits);
                const auto line = static_cast<std::uint64_t>(placeY(x) >> fractionBits);
                if (!raster.nearInk[line / fine * inkColumns + column / fine]) continue;
                std::uint64_t above;
                std::uint64_t below;
                std::memcpy(&above, source.row(static_cast<std::int64_t>(line)) + column, sizeof above);
                std::memcpy(&below, source.row(static_cast<std::int64_t>(line) + 1) + column, sizeof below);
                lay(x, above, below);
            }
            layAtEdges(outer, last);
        }
        cairo_surface_mark_dirty_rectangle(target, left, top, right - left, bottom - top);
    }
}

}  // namespace render
