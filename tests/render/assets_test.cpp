#include <gtest/gtest.h>

#include <set>

#include "engine/clip.h"
#include "engine/design.h"
#include "engine/stage.h"
#include "render/renderer.h"
#include "support/assets.h"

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

}  // namespace
