// The loading scene has the main scene's sprites rasterised while its bar runs, so the main
// scene's first frames find their textures made instead of freezing to make them.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_pass.h"
#include "game/scenes/main_scene.h"
#include "tests/harness/harness.h"

namespace app {
namespace {

using testing_support::Harness;

std::string ActiveScene(Harness& harness) {
    engine::Scene* scene = harness.World().ActiveScene();
    return scene ? scene->Name() : "";
}

TEST(PreloadTest, TheMainScenesFirstFramesRasteriseAlmostNothing) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Harness harness;
    std::string error;
    auto renderer =
        engine::Renderer::CreateOffscreen(270, 480, harness.Services().Sprites(), error);
    ASSERT_TRUE(renderer) << error;
    engine::InstallCanvasPass(*renderer);
    harness.World().GetServices().renderer = renderer.get();
    harness.World().AddSystem(engine::Phase::kDraw, [&] { renderer->Render(harness.World()); });
    const engine::SpriteLibrary& sprites = harness.Services().Sprites();
    harness.LoadScene(game::kLoadingSceneIndex);
    std::size_t beforeMain = 0;
    for (int i = 0; i < 60 * 8 && ActiveScene(harness) != "Main"; ++i) {
        beforeMain = sprites.TextureBytes();
        harness.StepFrames(1);
    }
    ASSERT_EQ(ActiveScene(harness), "Main");
    EXPECT_FALSE(renderer->Sprites().HasDeferred()) << "the scene came before its sprites";
    harness.StepFrames(3);  // the first frame, the components' Start, the first settled sizes
    // What the first frames still rasterise is what the scene's components set up as they woke
    // and started, and the exact sizes settling makes; most of the scene was made before.
    const std::size_t madeLate = sprites.TextureBytes() - beforeMain;
    EXPECT_LT(madeLate * 2, sprites.TextureBytes())
        << "made before the main scene: " << beforeMain << " bytes, after: " << madeLate;
    harness.World().GetServices().renderer = nullptr;
}

}  // namespace
}  // namespace app
