// The sprite cache's promises: bounded memory without destroying what a frame still draws,
// few rasterisations through a zoom, textures made ahead, and sprites that cannot be read
// drawing nothing instead of crashing.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

constexpr int kScreen = 200;
constexpr double kForever = 60;  // seconds a frame may wait for the raster worker

class SpriteCacheTest : public ::testing::Test {
protected:
    SpriteCacheTest() : dir(MakeDir()), sprites(dir) {
        std::string error;
        renderer = Renderer::CreateOffscreen(kScreen, kScreen, sprites, error);
        EXPECT_TRUE(renderer) << error;
        sprites.SetRasterTime(kForever);  // each case's rasters come when asked for
    }
    ~SpriteCacheTest() override {
        renderer.reset();
        std::filesystem::remove_all(dir);
    }

    static std::filesystem::path MakeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("tower-cache-" + std::string(info->name()));
        std::filesystem::create_directories(dir);
        for (const char* name : {"a", "b", "c"}) {
            std::ofstream(dir / (std::string(name) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                   "viewBox=\"0 0 100 100\"><circle cx=\"50\" cy=\"50\" r=\"40\" "
                   "fill=\"#3366cc\"/></svg>";
        }
        std::ofstream(dir / "empty.svg");  // 0 bytes
        return dir;
    }
    // Starts a frame the way the renderer does.
    void Frame() {
        sprites.EndFrame();
        sprites.BeginFrame();
    }

    std::filesystem::path dir;
    SpriteLibrary sprites;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(SpriteCacheTest, PastTheBudgetOnlyTexturesTheFrameHasNotUsedGo) {
    Frame();
    const std::size_t grid = [&] {
        sprites.Get("a", 100, 100);
        return sprites.TextureBytes();  // one grid texture for 100 px
    }();
    sprites.SetBudget(2 * grid);
    sprites.Get("b", 100, 100);
    sprites.Get("c", 100, 100);
    EXPECT_EQ(sprites.TextureBytes(), 3 * grid) << "past the budget, but all in this frame";

    Frame();
    const SpriteTexture exact = sprites.Get("c", 100, 100);  // settles: a new texture
    ASSERT_EQ(exact.width, 100);
    EXPECT_EQ(sprites.TextureBytes(), 3 * grid + 100u * 100 * 4)
        << "a and b keep their only texture; c's two textures stay this frame";
    int width = 0;
    EXPECT_EQ(SDL_QueryTexture(exact.texture, nullptr, nullptr, &width, nullptr), 0);

    Frame();
    const SpriteTexture small = sprites.Get("b", 20, 20);  // far from b's: a raster of its own
    ASSERT_LT(small.width, 100);
    EXPECT_EQ(sprites.TextureBytes(), grid + 100u * 100 * 4 + small.width * small.height * 4u)
        << "b's and c's grid textures went; a and c keep their last";
}

TEST_F(SpriteCacheTest, ASpriteWhoseTextureWasEvictedIsMadeAgainWhenDrawn) {
    World world;
    Scene& scene = world.CreateScene("Main");
    scene.Root().AddChild("Camera").AddComponent<Camera>().SetOrthographicSize(10);
    auto& sprite = scene.Root().AddChild("A").AddComponent<SpriteRenderer>("a");
    sprite.SetSize({10, 10});  // 100 px
    world.ActivateScene(scene);
    renderer->Render(world);
    renderer->Render(world);
    const std::size_t drawn = sprites.TextureBytes();
    sprites.SetBudget(1);  // everything not drawn this frame must go
    Frame();
    sprites.Get("a", 50, 50);  // evicts the sprite's texture drawn at 100 px: 50 px is left
    renderer->Render(world);   // the sprite's handle notices and asks again
    EXPECT_GE(sprites.TextureBytes(), static_cast<std::size_t>(100 * 100 * 4));
    EXPECT_LE(sprites.TextureBytes(), drawn + 50 * 50 * 4);
}

// Sizes a zooming camera asks for, frame after frame, 4% apart: a texture near the size serves
// until the size leaves its band, so only a few are rasterised.
TEST_F(SpriteCacheTest, AZoomRasterisesOnlyEveryFewSteps) {
    int rasterised = 0;
    std::size_t before = 0;
    float size = 60;
    for (int frame = 0; frame < 30; ++frame, size *= 1.04f) {
        Frame();
        before = sprites.TextureBytes();
        const int px = static_cast<int>(size);
        ASSERT_NE(sprites.Get("a", px, px).texture, nullptr) << "frame " << frame;
        if (sprites.TextureBytes() > before) ++rasterised;
    }
    EXPECT_LE(rasterised, 6) << "30 frames from 60 to 187 px";
    EXPECT_GE(rasterised, 2);
}

TEST_F(SpriteCacheTest, OnceTheZoomStopsTheSizeGetsItsOwnTexture) {
    Frame();
    const SpriteTexture first = sprites.Get("a", 100, 100);
    const std::size_t made = sprites.TextureBytes();
    Frame();
    const SpriteTexture moving = sprites.Get("a", 112, 112);
    EXPECT_EQ(moving.texture, first.texture) << "the texture made for 100 serves 112 in motion";
    EXPECT_EQ(sprites.TextureBytes(), made);
    Frame();
    const SpriteTexture still = sprites.Get("a", 112, 112);
    EXPECT_EQ(still.width, 112) << "held two frames: its own, exact on a software renderer";
}

// A frame that may not wait draws the closest texture scaled; the raster it asked for is
// there in a later frame.
TEST_F(SpriteCacheTest, AFrameThatCannotWaitDrawsTheClosestTextureUntilItsOwnIsMade) {
    Frame();
    const SpriteTexture first = sprites.Get("a", 100, 100);
    sprites.SetRasterTime(0);
    Frame();
    const SpriteTexture far = sprites.Get("a", 40, 40);
    EXPECT_EQ(far.texture, first.texture) << "out of the band, yet the only one there is";
    sprites.SetRasterTime(kForever);
    Frame();
    const SpriteTexture own = sprites.Get("a", 40, 40);
    EXPECT_NE(own.texture, first.texture);
    EXPECT_EQ(own.width, 40) << "made, then settled: it was asked for two frames running";
}

TEST_F(SpriteCacheTest, DeferredTexturesAreMadeAheadAtTheirExactSize) {
    Frame();
    sprites.SetDeferring(true);
    EXPECT_EQ(sprites.Get("a", 90, 90).texture, nullptr) << "noted, not made";
    EXPECT_EQ(sprites.Get("a", 90, 90).texture, nullptr);
    sprites.SetDeferring(false);
    EXPECT_TRUE(sprites.HasDeferred());
    EXPECT_EQ(sprites.TextureBytes(), 0u);
    sprites.RasteriseDeferred(10);
    EXPECT_FALSE(sprites.HasDeferred());
    Frame();
    const std::size_t made = sprites.TextureBytes();
    EXPECT_EQ(sprites.Get("a", 90, 90).width, 90) << "exact at the first ask";
    EXPECT_EQ(sprites.TextureBytes(), made) << "nothing rasterised at the first ask";
}

TEST_F(SpriteCacheTest, NoRasterIsLargerThanFourOutputs) {
    Frame();
    const SpriteTexture huge = sprites.Get("a", 1000, 1000);  // 25 outputs' worth
    ASSERT_NE(huge.texture, nullptr);
    EXPECT_LE(static_cast<long>(huge.width) * huge.height,
              4L * kScreen * kScreen * 120 / 100)  // within a grid step each way
        << huge.width << " x " << huge.height;
}

// --- Sprites that cannot be read ---

struct BrokenCase {
    const char* name;
    const char* sprite;
    const char* said;  // what the one line on stderr names
};

class BrokenSpriteTest : public SpriteCacheTest,
                         public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSpriteTest, DrawsNothingAndSaysSoOnce) {
    const BrokenCase& c = GetParam();
    World world;
    Scene& scene = world.CreateScene("Main");
    scene.Root().AddChild("Camera").AddComponent<Camera>().SetOrthographicSize(10);
    scene.Root().AddChild("Broken").AddComponent<SpriteRenderer>(c.sprite).SetSize({10, 10});
    world.ActivateScene(scene);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        renderer->Render(world);
    EXPECT_EQ(sprites.Get(c.sprite, 40, 40).texture, nullptr);
    EXPECT_EQ(sprites.Info(c.sprite), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
    EXPECT_EQ(renderer->LastFrame().Items().size(), 1u) << "only the background is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSpriteTest,
    ::testing::Values(BrokenCase{"EmptyFile", "empty", "empty"},
                      BrokenCase{"NameClimbingOut", "../a", "not a sprite name"},
                      BrokenCase{"AbsoluteName", "/etc/passwd", "not a sprite name"},
                      BrokenCase{"NoSuchFile", "missing", "no file"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
