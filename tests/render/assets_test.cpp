#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "device/files.h"
#include "engine/clip.h"
#include "engine/design.h"
#include "engine/stage.h"
#include "render/renderer.h"
#include "support/assets.h"
#include "support/temp_folder.h"

namespace {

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
    ASSERT_FALSE(drawings.empty());
    std::set<std::string> used;
    for (const std::string& name : drawings) {
        if (!inClips.contains(support::studio().artwork(name))) continue;
        for (const std::string& part : support::studio().sheets().partsOf(name)) used.insert(part);
    }
    for (const std::string& name : drawings) EXPECT_TRUE(used.contains(name)) << name;
}

TEST(Assets, EveryClipLoadsAndDrawsOnEveryFrame) {
    engine::Stage stage(support::library(), 1);
    render::Renderer renderer(support::studio(), 80, 48);
    for (const std::string& name : support::library().names()) {
        try {
            engine::Clip& clip = stage.root().addClip(name);
            for (int frame = 1; frame <= clip.frameCount(); ++frame) {
                clip.gotoAndStop(frame);
                renderer.draw(stage.root(), render::Renderer::Quality::Fast, engine::stageArea.grown(400));
            }
        } catch (const engine::AssetError& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
        stage.root().removeChildren();
        stage.settle();
    }
}

/// A studio over one sheet of drawings of its own.
struct OwnSheet {
    explicit OwnSheet(std::string_view markup) {
        std::filesystem::create_directory(folder.path() + "/art");
        device::writeFile(folder.path() + "/art/own.svg",
                          "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>" +
                              std::string(markup) + "</svg>");
    }
    const render::SvgArtwork& artwork(std::string_view name) {
        return *static_cast<const render::SvgArtwork*>(studio.artwork(name));
    }
    /// The pixel at the origin of a drawing painted at its own size.
    std::uint32_t paintedAtOrigin(std::string_view name) {
        const render::Surface surface = render::makeSurface(4, 4);
        const render::Canvas canvas(cairo_create(surface.get()));
        cairo_translate(canvas.get(), 2, 2);
        artwork(name).painter({}, "")(canvas.get());
        cairo_surface_flush(surface.get());
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()))[2 * 4 + 2];
    }

    support::TempFolder folder;
    render::Studio studio{folder.path()};
};

TEST(Assets, AValueWithQuotesOrEscapesInItIsReadAsItWasWritten) {
    OwnSheet own(
        R"(<rect id='quoted' width='9' height='9' fill='red' style='font-family:"A"'/>)"
        R"(<g id='escaped' data-note="&lt;b&gt; &amp; &quot;c&quot; &#10;'d'"><rect width='9' height='9'/></g>)"
        R"(<use id='both' xlink:href='#quoted' data-note='&lt;&amp;' style="font-family:'B'"/>)");
    for (const char* name : {"own#quoted", "own#escaped", "own#both"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(own.artwork(name).bounds(), (engine::Rect{0, 0, 9, 9}));
        EXPECT_EQ(own.paintedAtOrigin(name) >> 24, 0xffU);
    }
}

TEST(Assets, ADrawingThatCannotBeReadIsToldOnceAndShowsAsNothing) {
    // Two names of one attribute, with and without their namespace, which the cut drawing cannot tell apart.
    OwnSheet own("<rect id='square' width='9' height='9'/><use id='twice' xlink:href='#square' href='#square'/>");
    const render::SvgArtwork& broken = own.artwork("own#twice");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(broken.bounds().empty());
    EXPECT_TRUE(broken.bounds().empty());
    EXPECT_FALSE(broken.hasInkAt({0, 0}));
    EXPECT_EQ(own.paintedAtOrigin("own#twice"), 0U);
    EXPECT_EQ(own.paintedAtOrigin("own#square") >> 24, 0xffU);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "art/own#twice: cannot be read as SVG, and shows as nothing\n");
}

}  // namespace
