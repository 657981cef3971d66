/*
 * Checks what a cache of rasters does when painters throw, both for small rasters painted by
 * paintNew and for a large one made in the background. The cache hands out a raster first and
 * paints it later, so the tests ask for rasters, call paintNew or collect, and then read the
 * centre pixel or the captured error output. A failed raster has to stay clear, its neighbours
 * have to be painted, and a reason is told once.
 */
#include "render/raster_cache.h"

#include <gmock/gmock.h>

#include <sstream>
#include <stdexcept>

namespace {

using engine::Rect;
using render::Painting;
using render::RasterCache;
using render::Subject;

std::uint32_t centreOf(const render::Raster& raster) {
    cairo_surface_t* surface = raster.surface.get();
    cairo_surface_flush(surface);
    // The offset is in bytes and is added before the cast to pixels. For 50 by 50 this reads row
    // 25, column 25.
    const int row = cairo_image_surface_get_height(surface) / 2 * cairo_image_surface_get_stride(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + row);
    return pixels[cairo_image_surface_get_width(surface) / 2];
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The maker itself succeeds; the painter it returns throws when it is run. The reason is captured
// as a pointer, so its text must outlive the raster's painting, as a literal does.
Subject subject(std::uint64_t key, const Rect& bounds, bool fails, const char* reason = "a painter that fails") {
    return {key, bounds,
            [fails, reason] {
                return [fails, reason](cairo_t* canvas) {
                    if (fails) throw std::runtime_error(reason);
                    cairo_set_source_rgb(canvas, 1, 0, 0);
                    cairo_paint(canvas);
                };
            },
            Painting::OnAnyThread};
}

TEST(RasterCache, ARasterThatFailsToPaintIsEmptyAndSpoilsNoOther) {
    constexpr std::uint32_t red = 0xffff0000;
    RasterCache cache;
    // Enough to be painted on several threads, one of them on this one.
    std::vector<RasterCache::Shared> rasters;
    for (std::uint64_t key = 1; key <= 12; ++key)
        rasters.push_back(cache.exact(subject(key, {0, 0, 50, 50}, key % 3 == 0), {.a = 1, .d = 1}));
    EXPECT_NO_THROW(cache.paintNew());
    // Index i holds key i + 1, so indexes 2, 5, 8 and 11 are the failing ones and must be fully
    // clear, alpha included.
    for (std::size_t i = 0; i < rasters.size(); ++i) EXPECT_EQ(centreOf(*rasters[i]), (i + 1) % 3 ? red : 0) << i;

    // Too large for one picture, so that it is made in the background.
    const Subject room = subject(100, {0, 0, 1200, 700}, true);
    EXPECT_NE(cache.prompt(room, {.a = 1, .d = 1}), nullptr);
    for (int picture = 0; picture < 3; ++picture) {
        EXPECT_NO_THROW(cache.paintNew());
        EXPECT_NO_THROW(cache.collect(true));
        cache.trim(1 << 30);
    }
    const RasterCache::Shared made = cache.prompt(room, {.a = 1, .d = 1});
    // The shape asked for is there although its painter failed, so the failed raster counts as
    // made.
    EXPECT_TRUE(made->hasShape({.a = 1, .d = 1}));
    EXPECT_EQ(centreOf(*made), 0);
    const RasterCache::Shared later = cache.exact(subject(101, {0, 0, 50, 50}, false), {.a = 1, .d = 1});
    cache.paintNew();
    EXPECT_EQ(centreOf(*later), red);
}

TEST(RasterCache, AFailingPainterIsToldOnceForEachReasonWhateverTheSizesAndThreads) {
    RasterCache cache;
    testing::internal::CaptureStderr();
    // As a thing that grows on a hover, in many sizes at once, some of them painted side by side.
    for (int picture = 0; picture < 4; ++picture) {
        for (int size = 1; size <= 6; ++size) {
            // Gives 24 different scales, 1.01 to 1.06 in the first picture and 1.19 to 1.24 in the
            // last, so no raster of an earlier size answers for a later one.
            const double scale = 1 + picture * 0.06 + size * 0.01;
            for (const char* reason : {"one drawing is broken", "another is"})
                cache.exact(subject(reason[0], {0, 0, 50, 50}, true, reason), {.a = scale, .d = scale});
        }
        // Too large for a picture, so that it is painted in the background.
        cache.prompt(subject(3, {0, 0, 1200, 700}, true, "another is"), {.a = 1 + picture * 0.1, .d = 1});
        cache.paintNew();
        cache.trim(0);
    }
    // Comes before the output is read, so that failures in the background are in it.
    cache.collect(true);
    EXPECT_THAT(linesOf(testing::internal::GetCapturedStderr()),
                testing::UnorderedElementsAre("one drawing is broken, and shows as nothing",
                                              "another is, and shows as nothing"));
}

}  // namespace
