/*
 * Checks the game's real artwork and the SVG code that reads, measures and paints it. Some tests
 * walk through all drawings and clips of the shared library, and they fail on art that is unused,
 * unloadable or painted outside its bounds. The others write small sheets into a temporary folder
 * through OwnSheet and look at single pixels, bounds and the messages on stderr. They cover odd
 * quoting, broken drawings and sheets, clip paths, and painting on many threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "device/files.h"
#include "engine/clip.h"
#include "engine/design.h"
#include "engine/stage.h"
#include "render/renderer.h"
#include "support/assets.h"
#include "support/temp_folder.h"

namespace {

// Goes down through nested clips, and the set keeps an artwork used in many places once. It ends
// only because no clip contains itself.
void collectArtworks(const engine::ClipDesign& design, std::set<const engine::Artwork*>& found) {
    for (const engine::ChildDesign& child : design.children) {
        if (child.artwork) found.insert(child.artwork);
        if (child.clip) collectArtworks(*child.clip, found);
    }
}

std::vector<std::string> allDrawings() {
    std::vector<std::string> all;
    for (const std::string& sheet : support::studio().sheets().names())
        std::ranges::copy(support::studio().sheets().drawingsOf(sheet), std::back_inserter(all));
    return all;
}

TEST(Assets, EveryDrawingIsShownByAClipOrIsPartOfOneThatIs) {
    std::set<const engine::Artwork*> inClips;
    for (const std::string& name : support::library().names())
        collectArtworks(*support::library().design(name), inClips);

    const std::vector<std::string> drawings = allDrawings();
    // Without this an empty studio would pass, as the loops below would have nothing to check.
    ASSERT_FALSE(drawings.empty());
    std::set<std::string> used;
    for (const std::string& name : drawings) {
        // Compares addresses, so the clips and the studio must hand out the same object for a
        // drawing.
        if (!inClips.contains(support::studio().artwork(name))) continue;
        // Only parts are entered here, so a drawing that is shown directly counts through its own
        // list of parts, which has to include it.
        for (const std::string& part : support::studio().sheets().partsOf(name)) used.insert(part);
    }
    for (const std::string& name : drawings) EXPECT_TRUE(used.contains(name)) << name;
}

TEST(Assets, EveryClipLoadsAndDrawsOnEveryFrame) {
    engine::Stage stage(support::library(), 1);
    render::Renderer renderer(support::studio(), 80, 48);
    for (const std::string& name : support::library().names()) {
        // Caught for each clip, so that one broken clip is reported by name and the rest are still
        // tried.
        try {
            engine::Clip& clip = stage.root().addClip(name);
            for (int frame = 1; frame <= clip.frameCount(); ++frame) {
                clip.gotoAndStop(frame);
                // The area reaches 400 units past the stage on each side, so that what waits just
                // outside is drawn too.
                renderer.draw(stage.root(), render::Renderer::Quality::Fast, engine::stageArea.grown(400));
            }
        } catch (const engine::AssetError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
        // Clears the stage, so that the next clip is drawn alone.
        stage.root().removeChildren();
        stage.settle();
    }
}

/// The pixel at the origin of what a painter paints at its own size.
std::uint32_t paintedAtOrigin(const render::Painter& painter) {
    const render::Surface surface = render::makeSurface(4, 4);
    const render::Canvas canvas(cairo_create(surface.get()));
    // Moves the origin to the middle of the 4 by 4 surface, so that ink left of or above it has
    // room too.
    cairo_translate(canvas.get(), 2, 2);
    painter(canvas.get());
    // Cairo may hold back drawing; the flush must come before the pixels are read directly.
    cairo_surface_flush(surface.get());
    // Row 2, column 2 at four pixels a row, index 10. The top byte is the alpha.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()))[2 * 4 + 2];
}

/// A studio over one sheet of drawings of its own.
struct OwnSheet {
    // The studio already exists when the sheet is written here, so it has to look for a sheet when
    // a drawing is asked for.
    explicit OwnSheet(std::string_view markup) {
        std::filesystem::create_directory(folder.path() + "/art");
        device::writeFile(folder.path() + "/art/own.svg",
                          "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>" +
                              std::string(markup) + "</svg>");
    }
    // The name must be one that the studio knows, as the pointer is followed unchecked.
    const render::SvgArtwork& artwork(std::string_view name) {
        return *static_cast<const render::SvgArtwork*>(studio.artwork(name));
    }
    /// The pixel at the origin of a drawing painted at its own size.
    std::uint32_t paintedAtOrigin(std::string_view name) { return ::paintedAtOrigin(artwork(name).painter({}, "")); }

    // Must stand before `studio`, which is built from its path; members go in reverse order, so
    // the folder also outlives the studio.
    support::TempFolder folder;
    render::Studio studio{folder.path()};
};

TEST(Assets, AValueWithQuotesOrEscapesInItIsReadAsItWasWritten) {
    OwnSheet own(
        R"(<rect id='quoted' width='9' height='9' fill='red' style='font-family:"A"'/>)"
        R"(<g id='escaped' data-note="&lt;b&gt; &amp; &quot;c&quot; &#10;'d'"><rect width='9' height='9'/></g>)"
        R"(<use id='both' xlink:href='#quoted' data-note='&lt;&amp;' style="font-family:'B'"/>)");
    // Each drawing mixes quotes or escapes in another way but comes to the same 9 by 9 square, so
    // a value cut short would show in the bounds or the pixel.
    for (const char* name : {"own#quoted", "own#escaped", "own#both"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(own.artwork(name).bounds(), (engine::Rect{0, 0, 9, 9}));
        EXPECT_EQ(own.paintedAtOrigin(name) >> 24, 0xffU);
    }
}

TEST(Assets, ADrawingThatCannotBeReadIsToldOnceAndShowsAsNothing) {
    // Six levels of ten references each: librsvg reads it, but will not measure or paint it.
    std::string deep = "<rect id='l0' width='9' height='9'/>";
    // Each level multiplies by ten, so l6 stands for 10^6 squares, past the limit of 500000 named
    // in the message.
    for (int level = 1; level <= 6; ++level) {
        deep += "<g id='l" + std::to_string(level) + "'>";
        for (int i = 0; i < 10; ++i) deep += "<use xlink:href='#l" + std::to_string(level - 1) + "'/>";
        deep += "</g>";
    }
    const std::pair<std::string, const char*> cases[] = {
        // Two names of one attribute, with and without their namespace, which the cut drawing cannot tell apart.
        {"<use id='broken' xlink:href='#square' href='#square'/>", "cannot be read as SVG"},
        {deep + "<use id='broken' xlink:href='#l6'/>", "exceeded more than 500000 referenced elements"},
    };
    for (const auto& [markup, reason] : cases) {
        SCOPED_TRACE(reason);
        OwnSheet own("<rect id='square' width='9' height='9'/>" + markup);
        const render::SvgArtwork& broken = own.artwork("own#broken");
        // Starts before the first measuring, which is when the drawing is found to be unreadable.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(broken.bounds().empty());
        // Asked twice on purpose: a second message would break the exact comparison below.
        EXPECT_TRUE(broken.bounds().empty());
        EXPECT_FALSE(broken.hasInkAt({0, 0}));
        EXPECT_EQ(own.paintedAtOrigin("own#broken"), 0U);
        // A sound neighbour in the same sheet must still be painted.
        EXPECT_EQ(own.paintedAtOrigin("own#square") >> 24, 0xffU);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "art/own#broken: " + std::string(reason) + ", and shows as nothing\n");
    }
}

TEST(Assets, ASheetThatCannotBeReadIsToldOnceAndItsDrawingsShowAsNothing) {
    // One sheet is not well-formed XML, the other is, but uses an id twice.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<circle id='dot' r='9' fill="#fff fill-opacity=".6"/>)",
         "art/broken.svg:2: Couldn't find end of Start Tag circle line 2"},
        {"<circle id='dot' r='9'/><circle id='dot' r='4'/>", "art/broken.svg:2: the id \"dot\" stands twice"},
    };
    for (const auto& [markup, message] : cases) {
        SCOPED_TRACE(message);
        // Another sheet's drawing goes without what it takes from it.
        OwnSheet own("<g id='card'><rect width='9' height='9'/><use xlink:href='broken.svg#dot'/></g>");
        device::writeFile(own.folder.path() + "/art/broken.svg",
                          "<svg xmlns='http://www.w3.org/2000/svg'>\n" + std::string(markup) + "</svg>");
        testing::internal::CaptureStderr();
        // Measures until nothing is left to do, so the broken sheet is met here first and must not
        // be told again by the calls below.
        while (own.studio.measureAhead(1)) {
        }
        // Drawings of a broken sheet are still found by name; they are just empty.
        EXPECT_NE(own.studio.artwork("broken#dot"), nullptr);
        EXPECT_TRUE(own.artwork("broken#dot").bounds().empty());
        EXPECT_EQ(own.paintedAtOrigin("broken#dot"), 0U);
        // The dot would stretch the bounds to -9 on both axes, so exactly 0 to 9 shows that it was
        // left out.
        EXPECT_EQ(own.artwork("own#card").bounds(), (engine::Rect{0, 0, 9, 9}));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(message) + ", and its drawings show as nothing\n");
    }
}

/// Its pixels, painted at `scale` over all that its geometry spans, that are not clear where no raster of its
/// painted bounds reaches.
int inkBeyondItsPaintedBounds(const render::SvgArtwork& artwork, double scale) {
    const engine::Rect geometry = artwork.bounds();
    const engine::Rect painted = artwork.paintedBounds();
    // Rounded down to a whole pixel, and the far side up, so that the surface holds all of the
    // geometry: an x of -2.5 at scale 1.5 is -3.75 and gives -4.
    const double left = std::floor(geometry.x * scale);
    const double top = std::floor(geometry.y * scale);
    const auto width = static_cast<int>(std::ceil(geometry.right() * scale) - left);
    const auto height = static_cast<int>(std::ceil(geometry.bottom() * scale) - top);
    const render::Surface surface = render::makeSurface(width, height);
    const render::Canvas canvas(cairo_create(surface.get()));
    // Called before the scaling, so the shift is in surface pixels and the grid stays on whole
    // ones.
    cairo_translate(canvas.get(), -left, -top);
    cairo_scale(canvas.get(), scale, scale);
    artwork.painter({}, "")(canvas.get());
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may be more than the width needs, so rows are found through it
    // and not by counting pixels.
    const int stride = cairo_image_surface_get_stride(surface.get());
    int beyond = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        for (int x = 0; x < width; ++x) {
            const double pixelX = left + x;
            const double pixelY = top + y;
            // True when the pixel overlaps the painted bounds at all. With their left edge at 10
            // and scale 1.5 the edge is at 15: pixel 14 ends there and is not reached, pixel 15
            // is.
            const bool reached = pixelX + 1 > painted.x * scale && pixelX < painted.right() * scale &&
                                 pixelY + 1 > painted.y * scale && pixelY < painted.bottom() * scale;
            // Any value but 0 counts, so even the faintest trace of ink is found.
            if (row[x] != 0 && !reached) ++beyond;
        }
    }
    return beyond;
}

TEST(Assets, ADrawingCutByAClipPathIsPaintedOnlyWhereTheClipLeavesIt) {
    OwnSheet own(
        "<clipPath id='window'><rect x='10' y='20' width='100' height='50'/></clipPath>"
        "<g id='rays' clip-path='url(#window)'><rect x='-2000' y='-2000' width='4000' height='4000' fill='teal'/>"
        "<circle cx='60' cy='45' r='900' fill='gold' opacity='0.4'/></g>"
        "<g id='faint' clip-path='url(#window)'><rect x='10' y='20' width='100' height='50' fill='red' opacity='0.01'/>"
        "<rect x='300' y='300' width='9' height='9'/></g>");
    const render::SvgArtwork& rays = own.artwork("own#rays");
    // The plain bounds take no notice of the clip path, which is why there are painted bounds as
    // well.
    EXPECT_GE(rays.bounds().width, 4000);
    const engine::Rect painted = rays.paintedBounds();
    // The painted bounds must hold the whole window. The next check lets them be larger, up to
    // three times its 5000 square units, but far from the size of the geometry.
    EXPECT_EQ(painted.intersection({10, 20, 100, 50}), (engine::Rect{10, 20, 100, 50}));
    EXPECT_LE(painted.width * painted.height, 150 * 100);
    for (const char* name : {"own#rays", "own#faint"}) {
        // The second drawing has ink of one hundredth opacity, which is still ink. At scale 3 the
        // surface for the first is at least 12000 pixels wide.
        for (const double scale : {1.0, 1.5, 3.0}) EXPECT_EQ(inkBeyondItsPaintedBounds(own.artwork(name), scale), 0);
    }
}

TEST(Assets, EveryDrawingHasAllOfItsInkWhereItIsPainted) {
    for (const std::string& name : allDrawings()) {
        const auto& artwork = *static_cast<const render::SvgArtwork*>(support::studio().artwork(name));
        // When both bounds are equal the surface ends where the painted bounds do, and there is
        // nothing beyond to look at.
        if (artwork.paintedBounds() == artwork.bounds()) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(inkBeyondItsPaintedBounds(artwork, 1), 0);
        EXPECT_EQ(inkBeyondItsPaintedBounds(artwork, 1.5), 0);
    }
}

TEST(Assets, ADrawingPaintedAgainAndOnManyThreadsAtOnceKeepsAFewParsedCopiesAndPaintsAlike) {
    OwnSheet own("<rect id='swatch' width='9' height='9' fill='currentColor'/>");
    const render::SvgArtwork& swatch = own.artwork("own#swatch");
    // With no colour given, currentColor comes out as ff8fb1, fully opaque.
    for (int time = 0; time < 10; ++time) EXPECT_EQ(paintedAtOrigin(swatch.painter({}, "")), 0xffff8fb1U);
    // Paintings one after the other share a single parsed copy.
    EXPECT_EQ(swatch.parsedCount(), 1U);

    // More colours than it keeps parsed, twice over, each painted on several threads at once.
    constexpr int threads = 8;
    for (int round = 0; round < 2; ++round) {
        // The second round comes back to colours that may have been dropped in the meantime and
        // must be parsed again.
        for (const std::uint32_t rgb : {0x102030U, 0x405060U, 0x708090U, 0xa0b0c0U, 0xd0e0f0U, 0x123456U}) {
            const render::Painter painter = swatch.painter(engine::Color{rgb}, "");
            // Sized ahead, so that each thread writes its own element and no lock is needed.
            std::vector<std::uint32_t> painted(threads);
            std::atomic<int> ready = 0;
            std::vector<std::thread> painters;
            for (int i = 0; i < threads; ++i) {
                painters.emplace_back([&, i] {
                    // Each thread reports and then waits for the others, so that the paintings
                    // overlap as much as they can.
                    for (++ready; ready < threads;) std::this_thread::yield();
                    painted[static_cast<std::size_t>(i)] = paintedAtOrigin(painter);
                });
            }
            // All threads must be done before `painted` is read and before the locals they refer
            // to go away.
            for (std::thread& thread : painters) thread.join();
            // At full opacity the stored colour equals the one asked for, with ff as its alpha.
            EXPECT_EQ(painted, std::vector<std::uint32_t>(threads, 0xff000000U | rgb)) << std::hex << rgb;
        }
    }
    // At least four copies stay after six colours, and at most 4 * 8 = 32, room for four colours
    // with one copy for each thread.
    EXPECT_GE(swatch.parsedCount(), 4U);
    EXPECT_LE(swatch.parsedCount(), 4U * threads);
}

}  // namespace
