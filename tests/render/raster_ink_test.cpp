#include <gtest/gtest.h>

#include <algorithm>

#include "render/raster_cache.h"

namespace {

using engine::Rect;
using render::RasterCache;

// A large raster's pixels that its painter leaves clear are never read; the ink is found all the same, wherever it
// lies, and on pages that were written and given back before.
TEST(RasterInk, IsFoundInTheFarCornersOfALargeClearRaster) {
    const auto dots = [](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 0, 0, 1);
        for (const auto& [x, y] : {std::pair{3, 5}, {1250, 2}, {700, 400}, {1, 795}, {1275, 797}}) {
            cairo_rectangle(canvas, x, y, 2, 1);
            cairo_fill(canvas);
        }
    };
    RasterCache cache;
    for (std::uint64_t key = 1; key <= 3; ++key) {
        const RasterCache::Shared raster = cache.exact(
            {key, {0, 0, 1280, 800}, [&] { return dots; }, render::Painting::OnAnyThread}, {.a = 1, .d = 1});
        cache.paintNew();
        EXPECT_EQ(raster->inkBox, (Rect{0, 0, 1280, 800})) << key;
        const auto inkAt = [&](double x, double y) {
            return std::ranges::any_of(raster->ink, [&](const Rect& rect) { return rect.overlaps({x, y, 1, 1}); });
        };
        EXPECT_TRUE(inkAt(700, 400)) << key;
        EXPECT_FALSE(inkAt(400, 400)) << key;
        EXPECT_FALSE(inkAt(700, 200)) << key;
        cache.trim(0);
    }
}

}  // namespace
