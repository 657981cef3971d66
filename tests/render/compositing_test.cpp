/*
 * Paints one cached raster onto a striped picture under several placings and holds three results
 * against each other. Cairo's own bilinear paint gives the expected picture, which paintTurned has
 * to match within 3 levels a channel. paintTurned then runs twice, with one box over the whole
 * picture and with many small boxes, and those two must be equal bit for bit. An untouched
 * background tells which pixels were painted, so that a placing that paints next to nothing cannot
 * pass.
 */
#include "render/compositing.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

using engine::Matrix;
using engine::Rect;
using render::makeSurface;
using render::Surface;

constexpr int side = 240;

/// Soft round shapes, a thin line, and clear space around and between them, as a turned drawing has.
void drawShapes(cairo_t* on) {
    cairo_set_source_rgba(on, 0.9, 0.4, 0.6, 1);
    cairo_arc(on, 45, 45, 30, 0, 2 * std::numbers::pi);
    cairo_fill(on);
    // Half clear, and laid over the circle from x 50 to 75, so the raster holds solid ink, blended
    // ink and ink with a partial alpha.
    cairo_set_source_rgba(on, 0.2, 0.6, 0.3, 0.5);
    cairo_rectangle(on, 50, 10, 50, 60);
    cairo_fill(on);
    // Ink that starts at the edge of a clear square.
    cairo_set_source_rgba(on, 0.1, 0.1, 0.8, 1);
    cairo_rectangle(on, 96, 72, 16, 16);
    cairo_fill(on);
    cairo_set_source_rgba(on, 0.3, 0.1, 0.1, 1);
    cairo_set_line_width(on, 1.5);
    cairo_move_to(on, 4, 86);
    cairo_line_to(on, 116, 4);
    // This line covers x 118.75 to 120.25, so its ink runs into the last column of the 120 wide
    // raster and is cut there.
    cairo_move_to(on, 119.5, 0);
    cairo_line_to(on, 119.5, 90);
    cairo_stroke(on);
}

/// A picture of stripes, to show what is laid over it.
Surface background() {
    Surface picture = makeSurface(side, side, CAIRO_FORMAT_RGB24);
    const render::Canvas canvas(cairo_create(picture.get()));
    for (int stripe = 0; stripe < side; stripe += 20) {
        // Red rises and blue falls from stripe to stripe, from (0, 1) at the first to about (0.55,
        // 0.27) at the last, so a pixel blended with the wrong stripe shows.
        cairo_set_source_rgb(canvas.get(), stripe / 400.0, 0.8, 1 - stripe / 300.0);
        cairo_rectangle(canvas.get(), stripe, 0, 20, side);
        cairo_fill(canvas.get());
    }
    return picture;
}

std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    // Cairo may hold back drawing, so it is flushed before the memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // RGB24 leaves the top byte of a pixel undefined. It is masked off, or equal colours could
    // compare as different.
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
}

// The largest gap in one channel, not a sum: 0x102030 against 0x10222d differs by 0, 2 and 3,
// which gives 3.
int largestDifference(std::uint32_t one, std::uint32_t other) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest,
                           std::abs(static_cast<int>((one >> shift) & 255) - static_cast<int>((other >> shift) & 255)));
    return largest;
}

struct Placing {
    const char* name;
    Matrix toPicture;
    double alpha;
};

// GoogleTest finds this by its name and prints the placing's name when a test fails.
void PrintTo(const Placing& placing, std::ostream* out) {
    *out << placing.name;
}

class TurnedRaster : public testing::TestWithParam<Placing> {};

TEST_P(TurnedRaster, LooksAsPixmanPaintsItAndTheSameInAnyBoxes) {
    const Placing& placing = GetParam();
    render::RasterCache cache;
    const auto raster = cache.exact({.key = 1,
                                     .bounds = {0, 0, 120, 90},
                                     .makePainter = [] { return render::Painter(drawShapes); },
                                     .painting = render::Painting::OnThisThread},
                                    {});
    cache.paintNew();
    // Cairo is given the way from raster to picture, paintTurned the way back, from a picture's
    // pixel to the raster.
    const Matrix toRaster = placing.toPicture.inverted();

    const Surface byPixman = background();
    {
        const render::Canvas canvas(cairo_create(byPixman.get()));
        render::transform(canvas.get(), placing.toPicture);
        cairo_set_source_surface(canvas.get(), raster->surface.get(), 0, 0);
        // The filter belongs to the source pattern, so it can be set only once the surface is the
        // source.
        cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(canvas.get(), placing.alpha);
    }
    const Surface whole = background();
    const Rect all{0, 0, side, side};
    render::paintTurned(whole.get(), *raster, toRaster, {&all, 1}, placing.alpha);
    // Boxes of odd sizes, as damage and rows of ink cut them.
    const Surface inBoxes = background();
    std::vector<Rect> boxes;
    for (int y = 0; y < side; y += 37) {
        // The last boxes of a row or column reach past 240 and are cut: the one at x 212 keeps 28
        // of its 53 pixels, the one at y 222 keeps 18 of its 37.
        for (int x = 0; x < side; x += 53) boxes.push_back(Rect{double(x), double(y), 53, 37}.intersection(all));
    }
    render::paintTurned(inBoxes.get(), *raster, toRaster, boxes, placing.alpha);

    const Surface plain = background();
    int largest = 0;
    int painted = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t own = pixelAt(whole.get(), x, y);
            // Stops at the first pixel that differs, where an EXPECT could report up to 57600 of
            // them.
            ASSERT_EQ(own, pixelAt(inBoxes.get(), x, y)) << x << ", " << y;
            const std::uint32_t expected = pixelAt(byPixman.get(), x, y);
            painted += expected != pixelAt(plain.get(), x, y);
            largest = std::max(largest, largestDifference(own, expected));
        }
    }
    EXPECT_GT(painted, 2000);
    // Rounded otherwise, a pixel may come out a level or two apart.
    EXPECT_LE(largest, 3);
}

// The factor with -60 and -45 brings the middle of the 120 by 90 drawing to the origin, so that it
// is turned and scaled about its middle. Two placings have an alpha below 1.
INSTANTIATE_TEST_SUITE_P(
    Placings, TurnedRaster,
    testing::Values(Placing{"turned", Matrix::placing({120, 110}, 1, 1, 30) * Matrix{.tx = -60, .ty = -45}, 1},
                    Placing{"sheared", Matrix{1.072, -0.088, 0.1, 1.072, 40.55, 60.85}, 1},
                    Placing{"shrunk", Matrix::placing({100, 130}, 0.6, 0.8, -63) * Matrix{.tx = -60, .ty = -45}, 1},
                    Placing{"mirrored", Matrix::placing({120, 120}, -1.7, 1.5, 137) * Matrix{.tx = -60, .ty = -45},
                            0.6},
                    Placing{"beyond", Matrix::placing({10, 200}, 2, 2, 17) * Matrix{.tx = -60, .ty = -45}, 0.3}),
    [](const auto& info) { return info.param.name; });

}  // namespace
