/*
 * Draws small scenes through a renderer and reads pixels back, to hold partial redraws, cached
 * rasters, clips, transitions, pictures and text to what a whole, sharp drawing shows. Tests
 * change nodes of the stage, draw again, and compare with colours worked out from the geometry,
 * with a new renderer's picture or with plain cairo. A renderer keeps state from one draw to the
 * next, so the order of changes and draws is part of what is tested.
 */
#include "render/renderer.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>

#include <cstring>
#include <numbers>
#include <set>

#include "engine/leaves.h"
#include "engine/owned.h"
#include "support/scene.h"
#include "text/languages.h"

namespace {

using namespace engine;
using render::Renderer;

constexpr Color red{0xff0000};
constexpr Color blue{0x0000ff};
constexpr Color black{0};

// The scenes used below, and a renderer at one pixel to a unit of the stage. The square drawing is
// 100 units wide and is placed by its middle, so "left" at (200, 200) covers 150 to 250 both ways,
// and "right" covers x 210 to 310 above it.
struct Rendering : testing::Test, support::Scene {
    Rendering()
        : Scene(R"(
picture:
  children:
    - {box: [0, 0, 1280, 768], color: "#000000"}
    - name: things
      color: "#ff0000"
      children:
        - {area: [0, 0, 1280, 768]}
        - {name: left, art: test#square, at: [200, 200]}
        - {name: right, art: test#square, at: [260, 200], fills: {face: "#0000ff"}}
        - {name: low, art: test#square, at: [640, 700]}
        - {name: words, text: [600, 100, 400, 100], value: Hello, color: "#ffffff", outline: "#00ff00"}
cropped:
  children:
    - {name: under, box: [720, 220, 40, 40], color: "#ff0000"}
    - {name: cover, crop: [850, 350, 100, 100], children: [{art: test#square, at: [900, 400], scale: 4, color: "#0000ff"}]}
oval:
  children:
    - {name: cover, crop_oval: [700, 200, 399, 301], children: [{art: test#square, at: [900, 400], scale: 4, color: "#0000ff"}]}
    - {name: dot, box: [0, 0, 3, 3], color: "#ffffff"}
holed:
  children:
    - {name: cover, crop_oval: [700, 200, 399, 301], children: [{art: test#square, at: [900, 350], scale: 6, color: "#0000ff"}]}
boxes:
  children:
    - {box: [400, 300, 60, 40], color: "#ff0000"}
    - {box: [463.3, 300.6, 40, 40.5], color: "#00ff00"}
    - {box: [430.2, 343.7, 50.4, 20], color: "#0000ff", alpha: 0.6}
    - {name: mover, box: [0, 0, 7, 9], color: "#ffffff"}
    - name: blinkers
      children:
        - {box: [501.1, 338.2, 5, 6], color: "#ffffff"}
        - {box: [398.6, 318.3, 4, 5], color: "#ffffff"}
        - {box: [441.7, 362.2, 5, 4], color: "#ffffff"}
    - {name: bar, box: [0, 0, 100, 6.3], at: [420.4, 330.1], color: "#ffff00"}
wiped:
  children:
    - {name: under, box: [720, 220, 40, 40], color: "#ff0000"}
    - {name: cover, children: [{art: test#square, at: [900, 400], scale: 4, color: "#0000ff"}]}
)") {}

    // Draws before it reads, so a test sees its latest changes, and each call is one more picture
    // for the renderer.
    Color at(int x, int y) {
        renderer.draw(stage.root());
        return renderer.pixel(x, y);
    }

    // The members are made in this order, after the Scene base: each node is looked up in the one
    // before it, and the renderer needs the base's studio.
    Clip& picture = add("picture");
    Node& things = picture.child("things");
    Node& left = things.child("left");
    Renderer renderer{studio, 1280, 768};
};

TEST_F(Rendering, RedrawingOnlyTheDamageGivesTheWholePicture) {
    const Action changes[] = {
        [&] {
            left.moveTo({220, 230});
        },
        [&] { left.raise(); },
        [&] { things.insert(left, 0); },
        [&] { left.setRotation(30); },
        [&] { left.setGlow(true); },
        [&] { left.setAlpha(0.5); },
        [&] {
            things.erase({{250, 200}, 30});
        },
        [&] { things.field("words").setText("Bye"); },
        [&] { left.setColor(blue); },
        [&] { left.remove(); },
    };
    // The first picture damages everything. It is drawn here so that the changes below are redrawn
    // from their own damage.
    renderer.draw(stage.root());
    for (int index = 0; const Action& change : changes) {
        change();
        // The changes add up: each is drawn over the picture left by those before it, while the
        // fresh renderer draws the tree as it now stands.
        EXPECT_FALSE(renderer.draw(stage.root(), Renderer::Quality::Sharp).empty()) << index;
        Renderer fresh(studio, 1280, 768);
        fresh.draw(stage.root(), Renderer::Quality::Sharp);
        int differing = 0;
        for (int y = 0; y < 400; y += 2) {
            // Every second pixel of every second row is compared, by red alone and with 24 levels
            // to spare.
            for (int x = 0; x < 1280; x += 2)
                differing += std::abs(renderer.pixel(x, y).red() - fresh.pixel(x, y).red()) > 24;
        }
        EXPECT_EQ(differing, 0) << "change " << index++;
    }
    // Nothing has changed since the last draw, so no damage may be left over.
    EXPECT_THAT(renderer.draw(stage.root()), testing::IsEmpty());
}

TEST_F(Rendering, ALoopShownAgainIsCopiedAndStillEqualsAFreshPicture) {
    // Reaches from y 240 to 280, under the lower edge of the square, which ends at 250. The
    // turning edge thus uncovers more and less of it.
    Box& under = things.make<Box>(Rect{150, 240, 40, 40});
    under.setColor(Color{0x00ff00});
    things.insert(under, 0);
    const auto differing = [&] {
        Renderer fresh(studio, 1280, 768);
        fresh.draw(stage.root(), Renderer::Quality::Sharp);
        int count = 0;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1280; ++x) count += renderer.pixel(x, y) != fresh.pixel(x, y);
        }
        return count;
    };
    // The square turns to and fro beneath another, as an animation that loops turns it.
    const auto round = [&](const std::string& after) {
        // One round shows 9 degrees twice, on the way out and on the way back, so a pose returns
        // within a round as well as from round to round.
        for (const double degrees : {0.0, 9.0, 18.0, 9.0}) {
            left.setRotation(degrees);
            renderer.draw(stage.root(), Renderer::Quality::Sharp);
            EXPECT_EQ(differing(), 0) << degrees << " degrees, after " << after;
        }
    };
    round("the first round");
    round("the second round");
    const std::uint64_t copied = renderer.work().reprinted;
    round("the third round");
    // Equal pixels alone would not show that copying took place; the counter has to grow during
    // the third round.
    EXPECT_GT(renderer.work().reprinted, copied);
    // What lies beneath or above it, or the whole, changes once: that round is painted.
    const std::pair<std::string, Action> changes[] = {
        {"a colour beneath", [&] { under.setColor(blue); }},
        {"a move beneath", [&] { under.setX(151); }},
        {"a move above", [&] { things.child("right").setY(201); }},
        {"a fading", [&] { things.setAlpha(0.5); }},
    };
    // Two rounds follow each change. A copy kept from before it would show the old surroundings
    // and fail the comparison with a fresh picture.
    for (const auto& [change, make] : changes) {
        make();
        round(change);
        round(change + ", again");
    }
}

TEST_F(Rendering, ASmallChangeDamagesLittle) {
    renderer.draw(stage.root());
    left.setX(205);
    // The union of the old and new places: x from 150 to 255 and y from 150 to 250, hence 105 by
    // 100.
    EXPECT_THAT(renderer.draw(stage.root()), testing::ElementsAre(Rect{150, 150, 105, 100}));
}

TEST_F(Rendering, WhatShowsThroughTheClearMarginOfAFilledDrawingIsRedrawn) {
    // Opaque from x 700 to 800, and clear from 682, where the low square shows through up to 690.
    Drawing& margined = things.make<Drawing>(*studio.artwork("test#margined"));
    margined.moveTo({750, 700});
    EXPECT_EQ(at(686, 700), red);
    EXPECT_EQ(at(720, 700), blue);
    // One unit to the right, the clear margin starts at 683, so x 686 still lies in it. The move
    // damages that place, and the red beneath must be painted again.
    margined.moveTo({751, 700});
    EXPECT_EQ(at(686, 700), red);
    EXPECT_EQ(at(720, 700), blue);
}

TEST_F(Rendering, ADrawingHidesOnlyWhatLiesBeneathThePartOfItThatIsDrawn) {
    // A box beneath a 400 px square, where a crop or a wipe cuts the square away.
    for (const char* name : {"cropped", "wiped"}) {
        Clip& scene = add(name);
        Node& under = scene.child("under");
        // The cropped scene is cut by its clip, this one by a wipe from below. After 300 ms the
        // wipe has reached (900, 440) but not (740, 240), which is where the box lies.
        if (std::string(name) == "wiped")
            scope.transition(scene.child("cover"), {.effect = Effect::Wipe, .ms = 1000, .from = Anchor::Bottom});
        wait(300);
        EXPECT_EQ(at(740, 240), red) << name;
        EXPECT_EQ(at(900, 440), blue) << name;
        under.setColor(Color{0x00ff00});
        EXPECT_EQ(at(740, 240), Color{0x00ff00}) << name;
        // Moves the box from x 720 to 760 over to 680 to 720. What it leaves at 740 must turn
        // black, and its new place at 700 must show it.
        under.setX(-40);
        EXPECT_EQ(at(740, 240), black) << name;
        EXPECT_EQ(at(700, 240), Color{0x00ff00}) << name;
        // Takes the scene away, so that its square does not lie beneath the next one.
        scene.remove();
    }
}

TEST_F(Rendering, AnOvalCutIsTheSameWhereverTheDamageEnds) {
    Node& dot = add("oval").child("dot");
    // Pixels that are not whole units of the stage.
    Renderer renderer(studio, 1920, 1080);
    renderer.draw(stage.root(), Renderer::Quality::Sharp);
    int differing = 0;
    // Small damage that ends on every row and column near the oval's edges.
    for (double offset = 0; offset < 12; offset += 0.75) {
        // The dot passes the top of the oval, near (899.5, 200), and its left end, near (700,
        // 350.5). A step of 0.75 units is a little over one pixel both ways.
        for (const Point place : {Point{896 + offset, 196 + offset}, Point{696 + offset, 346 + offset}}) {
            dot.moveTo(place);
            renderer.draw(stage.root(), Renderer::Quality::Sharp);
            Renderer fresh(studio, 1920, 1080);
            fresh.draw(stage.root(), Renderer::Quality::Sharp);
            for (int y = 0; y < 1080; ++y) {
                for (int x = 0; x < 1920; ++x) differing += renderer.pixel(x, y) != fresh.pixel(x, y);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Rendering, PlainBoxesAreTheSameWhereverTheDamageEnds) {
    // A small box passes over the edges of three still ones, and then a bar grows and turns over them, at sizes where
    // pixels are not whole units of the stage, while others blink on their edges elsewhere: a still box is damaged in
    // several rectangles, which end within its smoothed edges.
    Clip& scene = add("boxes");
    Node& mover = scene.child("mover");
    Node& bar = scene.child("bar");
    Node& blinkers = scene.child("blinkers");
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1366, 768}, {1280, 768}}) {
        Renderer renderer(studio, width, height);
        int differing = 0;
        int pictures = 0;
        const auto compare = [&] {
            // The blinkers change colour with each picture, which adds damage at the still boxes'
            // edges, away from the box or bar that moves.
            for (const auto& blinker : blinkers.children()) blinker->setColor(pictures % 2 ? red : blue);
            renderer.draw(stage.root(), Renderer::Quality::Sharp);
            Renderer fresh(studio, width, height);
            fresh.draw(stage.root(), Renderer::Quality::Sharp);
            const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(fresh.image()) * height);
            // Compares the raw memory of the two images, so one differing byte counts the picture
            // as different.
            differing += std::memcmp(cairo_image_surface_get_data(renderer.image()),
                                     cairo_image_surface_get_data(fresh.image()), bytes) != 0;
            ++pictures;
        };
        // The bar is shared by the three sizes and was left widened and turned by the one before.
        bar.setScale(1);
        bar.setRotation(0);
        for (double offset = 0; offset < 37; offset += 0.37) {
            mover.moveTo({395 + offset, 296 + offset * 1.3});
            compare();
        }
        // Widens the bar step by step to just under 1.4 times, its height unchanged. The turns
        // that follow start from that last width.
        for (double scale = 1; scale < 1.4; scale *= 1.013) {
            bar.setScale(scale, 1);
            compare();
        }
        for (double degrees = 1.7; degrees < 12; degrees += 1.7) {
            bar.setRotation(degrees);
            compare();
        }
        EXPECT_EQ(differing, 0) << "of " << pictures << " pictures at " << width << " x " << height;
    }
}

TEST_F(Rendering, AnOvalCutWithAHoleIsSmoothedAsCairoFillsIt) {
    add("holed").child("cover").erase({{800, 350}, 40});
    Renderer renderer(studio, 1920, 1080);
    renderer.draw(stage.root(), Renderer::Quality::Sharp);

    const render::Surface drawn = render::makeSurface(1920, 1080, CAIRO_FORMAT_RGB24);
    const render::Canvas canvas(cairo_create(drawn.get()));
    cairo_scale(canvas.get(), 1920.0 / 1280, 1080.0 / 768);
    // With the even-odd rule the circle inside the oval is left out of the fill, which makes it
    // the hole.
    cairo_set_fill_rule(canvas.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(canvas.get());
    // The oval's box starts at (700, 200) and is 399 by 301, so its middle is (899.5, 350.5) and
    // its radii are 199.5 and 150.5.
    cairo_translate(canvas.get(), 899.5, 350.5);
    cairo_scale(canvas.get(), 199.5, 150.5);
    cairo_arc(canvas.get(), 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restoring brings back the scale of the stage but keeps the path, so the oval stays and the
    // next arc is a true circle in units of the stage.
    cairo_restore(canvas.get());
    // Without a new sub-path cairo would join the end of the oval to the start of the circle with
    // a line.
    cairo_new_sub_path(canvas.get());
    cairo_arc(canvas.get(), 800, 350, 40, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(canvas.get(), 0, 0, 1);
    cairo_fill(canvas.get());
    cairo_surface_flush(drawn.get());

    // Over the oval's box, where a square of it wholly inside, wholly outside or on its edges is told apart.
    int worst = 0;
    const unsigned char* pixels = cairo_image_surface_get_data(drawn.get());
    const int stride = cairo_image_surface_get_stride(drawn.get());
    // In pixels the oval reaches from about 1050 to 1649 across and 281 to 705 down; the loops
    // take some ten pixels more on each side.
    for (int y = 272; y < 714; ++y) {
        for (int x = 1040; x < 1660; ++x) {
            const int expected = pixels[y * stride + x * 4];
            worst = std::max(worst, std::abs(renderer.pixel(x, y).blue() - expected));
        }
    }
    // Cairo rounds an oval to curves a little differently under another transform.
    EXPECT_LE(worst, 16);
}

TEST(Covering, ASolidPartTooThinToKeepWhenStretchedHidesNothing) {
    auto raster = std::make_shared<render::Raster>();
    raster->box = {0, 0, 7, 100};
    raster->solid = {3, 0, 1, 100};
    const render::Item item{.raster = raster, .toPixels = {.a = 3, .d = 3}, .bounds = {0, 0, 21, 300}};
    // Stretched three times, the solid column from 3 to 4 covers pixels 9 to 12, and its edges
    // blend with the clear columns beside it. Neither that whole strip nor the single pixel in its
    // middle may count as covered, or what lies beneath would be left out.
    for (const Rect& pixels : {Rect{9, 100, 3, 3}, Rect{10, 100, 1, 1}}) EXPECT_FALSE(item.covers(pixels));
}

TEST_F(Rendering, ColoursGlowAndOverlappingHoles) {
    EXPECT_EQ(at(160, 200), red);
    EXPECT_EQ(at(300, 200), blue);
    left.setGlow(true);
    // Three units outside the square's edge at 150, where just the glow can be white.
    EXPECT_EQ(at(147, 200), Color{0xffffff});
    things.erase({{190, 200}, 20});
    things.erase({{200, 200}, 20});
    // x 195 lies in both holes, 170 to 210 and 180 to 220. It must stay clear where they overlap,
    // as it would not if a second hole undid the first.
    EXPECT_EQ(at(195, 200), black);
    EXPECT_EQ(at(160, 200), red);
    things.clearErased();
    EXPECT_EQ(at(195, 200), red);
}

TEST_F(Rendering, TransitionsUncoverFromTheirAnchor) {
    for (const Effect effect : {Effect::Iris, Effect::Wipe, Effect::Fly, Effect::Zoom}) {
        scope.transition(things, {.effect = effect, .ms = 1000, .ease = Ease::Linear, .from = Anchor::Bottom});
        wait(300);
        EXPECT_EQ(at(160, 200), black);
        // Iris and wipe uncover things where they stand, so the low square near the bottom anchor
        // already shows in place. Fly and zoom move or scale the whole, and that point is not red
        // yet.
        EXPECT_EQ(at(640, 700) == red, effect == Effect::Iris || effect == Effect::Wipe);
        wait(700);
        EXPECT_EQ(at(160, 200), red);
    }
    scope.transition(things, {.out = true, .ms = 100});
    wait(500);
    EXPECT_EQ(at(640, 700), black);
}

TEST_F(Rendering, AThingThatTurnsIsPaintedWholeWhileItTurns) {
    renderer.draw(stage.root());
    for (const double degrees : {30.0, -12.0, 45.0}) {
        left.setRotation(degrees);
        renderer.draw(stage.root());
        Renderer sharp(studio, 1280, 768);
        sharp.draw(stage.root(), Renderer::Quality::Sharp);
        int differing = 0;
        // The turned square reaches at most 71 units from its middle at (200, 200), so 110 to 290
        // holds it with room around it. The limit of 96 levels allows for softer edges, not for
        // missing parts.
        for (int y = 110; y < 290; ++y) {
            for (int x = 110; x < 290; ++x)
                differing += std::abs(renderer.pixel(x, y).red() - sharp.pixel(x, y).red()) > 96;
        }
        EXPECT_EQ(differing, 0) << degrees << " degrees";
    }
}

TEST_F(Rendering, AGrownThingIsSharpOnceItRests) {
    scope.tween(left, {.scale = 3.3, .ms = 500});
    for (int frame = 0; frame < 24; ++frame, waitFrames(1)) renderer.draw(stage.root());
    // At a scale of 3.3 the square reaches 165 units from its middle, so its left edge is exactly
    // at 200 - 165 = 35. A blurred or misplaced edge would show in one of these two pixels.
    EXPECT_EQ(at(35, 200), red);
    EXPECT_EQ(at(34, 200), black);
}

TEST_F(Rendering, AHugeDrawingShowsAtOnceAndSharpensAfterwards) {
    Node& huge = picture.make<Drawing>(*studio.artwork("test#square"));
    huge.setColor(blue);
    huge.setScale(12);
    huge.moveTo({700, 400});
    // The square is 1200 units wide now. In the first picture its middle alone is checked, as the
    // edges may still be rough.
    EXPECT_EQ(at(700, 400), blue);
    renderer.catchUp();
    // After catchUp the edge must be exact: 700 - 600 = 100 is the first blue column.
    EXPECT_EQ(at(100, 400), blue);
    EXPECT_EQ(at(99, 400), black);
}

TEST_F(Rendering, ManySmallDrawingsShowAtOnceAndAreSharpInTheNextPicture) {
    things.hide();
    // Each of its own colour, so that each needs a raster of its own: more pixels than one picture makes.
    std::vector<std::pair<Point, Color>> squares;
    for (std::uint32_t row = 0; row < 7; ++row) {
        for (std::uint32_t column = 0; column < 12; ++column) {
            const Point centre{55 + column * 105.0, 55 + row * 105.0};
            // The number of the square goes into green in steps of two levels: 0 for the first, 83
            // * 2 = 166 for the last. The 84 colours are all different, so no two squares can
            // share a raster.
            const Color color{0x0000ff | (row * 12 + column) << 9};
            Node& square = picture.make<Drawing>(*studio.artwork("test#square"));
            square.setColor(color);
            square.moveTo(squares.emplace_back(centre, color).first);
        }
    }
    renderer.draw(stage.root());
    for (const auto& [centre, color] : squares) EXPECT_EQ(renderer.pixel(centre.x, centre.y), color);
    renderer.draw(stage.root());
    for (const auto& [centre, color] : squares) {
        // The squares are 105 apart and 100 wide, which leaves gaps of 5. At 49 from the middle is
        // still ink and at 51 already the gap, and this is asked only after the second picture.
        EXPECT_EQ(renderer.pixel(centre.x - 49, centre.y), color) << centre.x << ", " << centre.y;
        EXPECT_EQ(renderer.pixel(centre.x - 51, centre.y), black) << centre.x << ", " << centre.y;
    }
}

// Returns the encoded bytes, or an empty string when encoding fails. The buffer belongs to the
// caller of GdkPixbuf, so it is held until its bytes are copied, by size, as they may contain
// zeros.
std::string jpegOf(guint32 rgba, int width, int height) {
    const engine::Owned<GdkPixbuf, g_object_unref> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
    gdk_pixbuf_fill(pixbuf.get(), rgba);
    gchar* buffer = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", nullptr, nullptr)) return {};
    const engine::Owned<gchar, g_free> held(buffer);
    return {buffer, size};
}

TEST_F(Rendering, PicturesComeFromPngOrJpegBytesOnly) {
    const std::string jpeg = jpegOf(0x0000ffff, 40, 20);
    picture.make<Picture>(studio.decodePicture(jpeg, 64), Rect{400, 400, 200, 100});
    // JPEG is lossy, so the blue is checked within bounds, where the PNG below must be exact.
    EXPECT_GT(at(500, 450).blue(), 240);
    EXPECT_LT(at(500, 450).red(), 16);
    EXPECT_EQ(studio.decodePicture(jpeg.substr(0, 30), 64), nullptr);

    const std::string png = studio.encodePng({2, 1, {0xffff0000, 0xff0000ff}});
    picture.make<Picture>(studio.decodePicture(png, 64), Rect{0, 400, 200, 100});
    // Two pixels are stretched to a width of 200, so the colours are read near the ends, away from
    // where they may blend.
    EXPECT_EQ(at(10, 450), red);
    EXPECT_EQ(at(190, 450), blue);
    EXPECT_EQ(studio.decodePicture("GIF89a", 64), nullptr);
    EXPECT_EQ(studio.decodePicture(png.substr(0, 20), 64), nullptr);
    // A picture 5000 wide is refused, while one 2000 wide is taken and comes back reduced to a
    // width of 64.
    EXPECT_EQ(studio.decodePicture(studio.encodePng({5000, 1, std::vector<std::uint32_t>(5000)}), 64), nullptr);
    EXPECT_EQ(studio.decodePicture(studio.encodePng({2000, 1, std::vector<std::uint32_t>(2000)}), 64)->width, 64);
}

TEST_F(Rendering, TextIsShapedAndHtmlKeepsItsLinks) {
    TextField& field = things.field("words");
    const auto width = [&](const std::string& text) {
        field.setText(text);
        return field.textSize().width;
    };
    EXPECT_LT(width("سس"), 1.8 * width("س")) << "Arabic letters join";

    field.setRichText(parseHtml(
        "<script>no()</script><p>Tom &amp;\n  Jo</p><p><a href='https://a.example'>WWWWWW</a><img src='x'></p>"));
    // The script and the image leave no text, the entity becomes its sign, the line break with its
    // spaces becomes one space, and paragraphs are parted by an empty line.
    EXPECT_EQ(field.text(), "Tom & Jo\n\nWWWWWW");
    EXPECT_EQ(field.linkAt({800, 180}), "https://a.example");
    // The same x, but on the first line, which is outside the link.
    EXPECT_EQ(field.linkAt({800, 120}), "");
}

TEST_F(Rendering, TextFallsBackRunsRightToLeftAndIsOutlined) {
    TextField& field = things.field("words");
    field.setText("ไทย 한국어 हिन्दी 日本語 Ελληνικά");
    EXPECT_EQ(studio.typesetter().missingGlyphs(field), 0);
    field.setText("\uE000");
    EXPECT_EQ(studio.typesetter().missingGlyphs(field), 1) << "no font has a private character";

    field.setRichText(parseHtml("<a href='first'>שלום</a> עולם"));
    EXPECT_EQ(field.linkAt({840, 150}), "first") << "the first word stands on the right";
    EXPECT_EQ(field.linkAt({760, 150}), "");

    field.setText("I");
    std::set<std::uint32_t> row;
    // Row 150 is the middle of the field, and these columns lie about its centre at x 800. A full
    // white pixel proves the fill of the letter and a full green one its outline.
    for (int x = 780; x < 820; ++x) row.insert(at(x, 150).rgb);
    EXPECT_TRUE(row.contains(0xffffff));
    EXPECT_TRUE(row.contains(0x00ff00));
}

TEST_F(Rendering, BoldCyrillicIsAsHeavyAsLatin) {
    // Cyrillic "Н" and Latin "H" are drawn alike, but come from different fonts.
    TextField& field = picture.make<TextField>(Rect{100, 300, 1000, 200},
                                               TextStyle{.size = 120, .color = Color{0xffffff}, .align = Align::Left});
    // Gives the widths of the lit runs along row 430. An H gives two runs where the row misses its
    // crossbar, so three letters give six; a row through the crossbar would give fewer, which the
    // size checks below catch.
    const auto stems = [&](const std::string& text) {
        field.setText(text);
        renderer.draw(stage.root());
        std::vector<int> widths;
        for (int x = 100, run = 0; x < 1100; ++x) {
            const bool ink = renderer.pixel(x, 430).red() > 127;
            if (ink) ++run;
            // A run is stored when the first dark pixel after it comes, and exchange sets the
            // count back to 0 for the next stem.
            if (!ink && run > 0) widths.push_back(std::exchange(run, 0));
        }
        return widths;
    };
    const std::vector<int> latin = stems("HHH");
    const std::vector<int> cyrillic = stems("ННН");
    ASSERT_EQ(latin.size(), 6U);
    ASSERT_EQ(cyrillic.size(), 6U);
    EXPECT_NEAR(cyrillic.front(), latin.front(), 0.1 * latin.front());
}

TEST_F(Rendering, TextMeasuredAheadMeasuresAsWhenItIsDrawn) {
    // Every script that the language list shows, bold and plain.
    TextField& field = things.field("words");
    for (const bool bold : {false, true}) {
        field.setStyle({.size = 37, .bold = bold});
        for (const text::LocLanguage& language : text::languages()) {
            field.setText(std::string(language.name));
            // Measured before the field itself is asked, so the result cannot come from a size the
            // field has already worked out for this text.
            const Size ahead = studio.measureInPassing(field);
            // The fonts are let go between the two measures, so the sizes must agree without
            // relying on fonts still held from the first.
            studio.releaseFonts();
            const Size drawn = field.textSize();
            EXPECT_DOUBLE_EQ(ahead.width, drawn.width) << language.name;
            EXPECT_DOUBLE_EQ(ahead.height, drawn.height) << language.name;
        }
    }
}

}  // namespace
