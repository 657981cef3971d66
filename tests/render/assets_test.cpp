#include <gtest/gtest.h>

#include "engine/clip.h"
#include "engine/stage.h"
#include "render/renderer.h"
#include "support/assets.h"

namespace {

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
