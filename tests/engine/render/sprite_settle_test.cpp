// Software drawing caches: steady sprite sizes settle into exact textures, and opaque textures
// are copied without blending only where nothing could show through.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

constexpr int kScreen = 200;

// A red square filling its box, a blue disc with clear corners, and a half-transparent square.
// The square overhangs its view box so not even an edge pixel is partly covered.
const char* const kSvgs[][2] = {
    {"opaque", R"(<rect x="-10" y="-10" width="120" height="120" fill="#ff0000"/>)"},
    {"round", R"(<circle cx="50" cy="50" r="50" fill="#0000ff"/>)"},
    {"faint", R"(<rect x="-10" y="-10" width="120" height="120" fill="#ff0000" )"
              R"(fill-opacity="0.5"/>)"},
};

struct Rgb {
    int r, g, b;
};

// Sprites in a temporary folder and a software renderer of kScreen × kScreen pixels.
class SoftwareSpritesTest : public ::testing::Test {
protected:
    SoftwareSpritesTest() : dir(MakeDir()), sprites(dir) {
        std::string error;
        renderer = Renderer::CreateOffscreen(kScreen, kScreen, sprites, error);
        EXPECT_TRUE(renderer) << error;
    }
    ~SoftwareSpritesTest() override {
        renderer.reset();
        std::filesystem::remove_all(dir);
    }

    static std::filesystem::path MakeDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("tower-settle-" + name);
        std::filesystem::create_directories(dir);
        for (const auto& [file, body] : kSvgs) {
            std::ofstream(dir / (std::string(file) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
                   "viewBox=\"0 0 100 100\">"
                << body << "</svg>";
        }
        return dir;
    }

    SDL_Renderer* Sdl() const { return renderer->Sdl(); }
    void Fill(Rgb c) {
        SDL_SetRenderDrawColor(Sdl(), static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                               static_cast<Uint8>(c.b), 255);
        SDL_RenderClear(Sdl());
    }
    Rgb Pixel(int x, int y) const {
        SDL_RenderFlush(Sdl());
        Uint32 pixel = 0;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(Sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>(pixel & 0xff)};
    }
    static void ExpectNear(Rgb actual, Rgb expected, const std::string& where, int slack = 3) {
        EXPECT_NEAR(actual.r, expected.r, slack) << where;
        EXPECT_NEAR(actual.g, expected.g, slack) << where;
        EXPECT_NEAR(actual.b, expected.b, slack) << where;
    }

    // Drawing into list, for one item; Replay puts it on the screen.
    DrawContext Context() {
        list.Reset(kScreen, kScreen);
        list.BeginItem(1);
        DrawContext ctx;
        ctx.sdl = Sdl();
        ctx.list = &list;
        ctx.sprites = &sprites;
        return ctx;
    }

    std::filesystem::path dir;
    SpriteLibrary sprites;
    std::unique_ptr<Renderer> renderer;
    DrawList list;
};

// --- Settling ---

// Square sizes asked for, frame by frame, and whether each ask got a texture of exactly its
// size (otherwise one from the size grid, a little larger).
struct Ask {
    int size;
    bool exact;
};

struct SettleCase {
    const char* name;
    bool beginFrames;  // whether each frame starts with BeginFrame
    std::vector<std::vector<Ask>> frames;
};

class SettleTest : public SoftwareSpritesTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleTest, ASizeAskedForTwoFramesRunningGetsItsExactTexture) {
    const SettleCase& c = GetParam();
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
        if (c.beginFrames) sprites.BeginFrame();
        for (const Ask& ask : c.frames[frame]) {
            const std::string where =
                "frame " + std::to_string(frame + 1) + ", size " + std::to_string(ask.size);
            const SpriteTexture t = sprites.Get("opaque", ask.size, ask.size);
            ASSERT_NE(t.texture, nullptr) << where;
            int w = 0, h = 0;
            SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
            EXPECT_EQ(w, t.width) << where << ": the texture is the size reported";
            EXPECT_EQ(h, t.height) << where;
            if (ask.exact) {
                EXPECT_EQ(t.width, ask.size) << where;
                EXPECT_EQ(t.height, ask.size) << where;
            } else {
                EXPECT_GT(t.width, ask.size) << where;
                EXPECT_GT(t.height, ask.size) << where;
            }
        }
    }
}

// 100 and 90 lie between steps of the size grid; up to 16 pixels the grid is every pixel, but
// a rasteriser may still round a scaled size up by one.
INSTANTIATE_TEST_SUITE_P(
    Frames, SettleTest,
    ::testing::Values(
        SettleCase{"SecondFrameSettles", true, {{{100, false}}, {{100, true}}, {{100, true}}}},
        SettleCase{
            "NothingSettlesWithoutFrames", false, {{{100, false}}, {{100, false}}, {{100, false}}}},
        SettleCase{
            "TwoAsksInOneFrameCountOnce", true, {{{100, false}, {100, false}}, {{100, true}}}},
        SettleCase{
            "AMissedFrameStartsOver", true, {{{100, false}}, {}, {{100, false}}, {{100, true}}}},
        SettleCase{"AlternatingSizesNeverSettle",
                   true,
                   {{{100, false}}, {{90, false}}, {{100, false}}, {{90, false}}}},
        SettleCase{"TwoSteadySizesBothSettle",
                   true,
                   {{{100, false}, {90, false}}, {{100, true}, {90, true}}}},
        SettleCase{"SmallSizesAreExactAtOnce", true, {{{12, true}, {7, true}}, {{12, true}}}},
        // 15 is on the grid, but a 100 px sprite scaled to it rasterises a pixel larger.
        SettleCase{"AGridSizeRasterisedLargerSettlesToo",
                   true,
                   {{{15, false}}, {{15, true}}, {{15, true}}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SoftwareSpritesTest, SettlingMakesOneExtraTextureOnce) {
    sprites.BeginFrame();
    sprites.Get("opaque", 100, 100);
    const std::size_t grid = sprites.TextureBytes();
    EXPECT_GT(grid, 100u * 100 * 4);
    sprites.BeginFrame();
    sprites.Get("opaque", 100, 100);
    EXPECT_EQ(sprites.TextureBytes(), grid + 100u * 100 * 4);
    for (int i = 0; i < 3; ++i) {
        sprites.BeginFrame();
        sprites.Get("opaque", 100, 100);
    }
    EXPECT_EQ(sprites.TextureBytes(), grid + 100u * 100 * 4) << "made once";
}

TEST_F(SoftwareSpritesTest, SettlingLeavesTheRendererAsItFoundIt) {
    SDL_SetRenderDrawColor(Sdl(), 10, 20, 30, 40);
    sprites.BeginFrame();
    sprites.Get("round", 100, 100);
    sprites.BeginFrame();
    ASSERT_EQ(sprites.Get("round", 100, 100).width, 100);
    EXPECT_EQ(SDL_GetRenderTarget(Sdl()), nullptr) << "drawing goes to the screen again";
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(Sdl(), &r, &g, &b, &a);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(a, 40);
}

TEST_F(SoftwareSpritesTest, GetReportsWhetherAnyPixelIsTransparent) {
    const struct {
        const char* name;
        bool opaque;
    } cases[] = {{"opaque", true}, {"round", false}, {"faint", false}};
    for (const auto& c : cases) {
        sprites.BeginFrame();
        const SpriteTexture grid = sprites.Get(c.name, 100, 100);
        sprites.BeginFrame();
        const SpriteTexture exact = sprites.Get(c.name, 100, 100);
        ASSERT_NE(grid.texture, nullptr) << c.name;
        ASSERT_EQ(exact.width, 100) << c.name;
        EXPECT_EQ(grid.opaque, c.opaque) << c.name;
        EXPECT_EQ(exact.opaque, c.opaque) << c.name << ", settled";
    }
    EXPECT_EQ(sprites.Get("missing", 100, 100).texture, nullptr);
}

// The settled texture draws as the grid one would: same colours, same transparency.
TEST_F(SoftwareSpritesTest, ASettledTextureKeepsColourAndTransparency) {
    const struct {
        const char* name;
        Rgb centre, corner;  // drawn over green
    } cases[] = {{"opaque", {255, 0, 0}, {255, 0, 0}},
                 {"round", {0, 0, 255}, {0, 255, 0}},
                 {"faint", {128, 127, 0}, {128, 127, 0}}};
    for (const auto& c : cases) {
        sprites.BeginFrame();
        sprites.Get(c.name, 100, 100);
        sprites.BeginFrame();
        const SpriteTexture exact = sprites.Get(c.name, 100, 100);
        ASSERT_EQ(exact.width, 100) << c.name;
        Fill({0, 255, 0});
        const SDL_Rect at{50, 50, 100, 100};
        SDL_RenderCopy(Sdl(), exact.texture, nullptr, &at);
        ExpectNear(Pixel(100, 100), c.centre, std::string(c.name) + " centre", 4);
        ExpectNear(Pixel(52, 147), c.corner, std::string(c.name) + " corner", 4);
    }
}

// --- Drawing an opaque texture ---

// A red opaque texture drawn over green, faded or turned; or the blue disc marked opaque by
// mistake, which shows what a plain copy would do with its corners.
struct DrawCase {
    const char* name;
    float alpha;      // the draw colour's
    float tintAlpha;  // the canvas-wide fade
    double angle;     // degrees
    Rgb centre;       // expected at the quad's centre
    Rgb corner;       // expected just inside a corner of the unturned quad
};

class OpaqueDrawTest : public SoftwareSpritesTest,
                       public ::testing::WithParamInterface<DrawCase> {};

TEST_P(OpaqueDrawTest, BlendsWheneverSomethingShowsThrough) {
    const DrawCase& c = GetParam();
    const SpriteTexture sprite = sprites.Get("opaque", 100, 100);
    ASSERT_TRUE(sprite.opaque);
    DrawContext ctx = Context();
    ctx.tint = {1, 1, 1, c.tintAlpha};
    ScreenQuad quad;
    quad.rect = {50, 50, 100, 100};
    quad.pivot = {50, 50};
    quad.angle = c.angle;
    Fill({0, 255, 0});
    DrawTexture(ctx, sprite.texture, nullptr, quad, {1, 1, 1, c.alpha}, sprite.opaque);
    list.Replay(Sdl(), nullptr);
    ExpectNear(Pixel(100, 100), c.centre, "centre", 4);
    ExpectNear(Pixel(53, 53), c.corner, "corner", 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueDrawTest,
    ::testing::Values(DrawCase{"Plain", 1, 1, 0, {255, 0, 0}, {255, 0, 0}},
                      DrawCase{"HalfFaded", 0.5f, 1, 0, {128, 127, 0}, {128, 127, 0}},
                      DrawCase{"CanvasFaded", 1, 0.5f, 0, {128, 127, 0}, {128, 127, 0}},
                      DrawCase{"AlmostOpaque", 0.99f, 1, 0, {252, 3, 0}, {252, 3, 0}},
                      DrawCase{"Turned", 1, 1, 45, {255, 0, 0}, {0, 255, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SoftwareSpritesTest, ATransparentSpriteBlendsEvenWhenUnfaded) {
    const SpriteTexture disc = sprites.Get("round", 100, 100);
    ASSERT_FALSE(disc.opaque);
    DrawContext ctx = Context();
    ScreenQuad quad;
    quad.rect = {50, 50, 100, 100};
    Fill({0, 255, 0});
    DrawTexture(ctx, disc.texture, nullptr, quad, {1, 1, 1, 1}, disc.opaque);
    list.Replay(Sdl(), nullptr);
    ExpectNear(Pixel(100, 100), {0, 0, 255}, "centre");
    ExpectNear(Pixel(53, 53), {0, 255, 0}, "corner");
}

// --- Through the renderer and a sprite in the world ---

// A camera 10 units high on a 200 px screen: 10 px per unit, the origin at the screen centre.
class WorldSpriteTest : public SoftwareSpritesTest {
protected:
    WorldSpriteTest() : scene(world.CreateScene("Main")) {
        Camera& camera = scene.Root().AddChild("Camera").AddComponent<Camera>();
        camera.SetOrthographicSize(10);
        camera.SetBackground({0, 1, 0, 1});
        world.ActivateScene(scene);
    }
    SpriteRenderer& Add(const std::string& sprite, Vec2 size) {
        auto& r = scene.Root().AddChild(sprite).AddComponent<SpriteRenderer>(sprite);
        r.SetSize(size);
        return r;
    }
    void Render(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0 / 60);
            renderer->Render(world);
        }
    }

    World world;
    Scene& scene;
};

TEST_F(WorldSpriteTest, ASteadySpriteSettlesOverTwoRenderedFramesAndFillsItsPixelsExactly) {
    Add("opaque", {10, 10});  // 100 × 100 px at 50..149
    Render();
    const std::size_t grid = sprites.TextureBytes();
    EXPECT_GT(grid, 100u * 100 * 4);
    Render();
    EXPECT_EQ(sprites.TextureBytes(), grid + 100u * 100 * 4);
    Render();
    const struct {
        int x, y;
        Rgb colour;
    } probes[] = {{50, 50, {255, 0, 0}},   {149, 149, {255, 0, 0}}, {49, 100, {0, 255, 0}},
                  {150, 100, {0, 255, 0}}, {100, 49, {0, 255, 0}},  {100, 150, {0, 255, 0}}};
    for (const auto& p : probes)
        ExpectNear(Pixel(p.x, p.y), p.colour, std::to_string(p.x) + "," + std::to_string(p.y), 0);
}

TEST_F(WorldSpriteTest, AFractionalSizeIsDrawnAtTheWholePixelsOfItsTexture) {
    Add("opaque", {9.96f, 9.96f});  // 99.6 px from 50.2: a texture of 100 px
    Render(3);
    const struct {
        int x, y;
        Rgb colour;
    } probes[] = {{50, 50, {255, 0, 0}},
                  {149, 149, {255, 0, 0}},
                  {150, 100, {0, 255, 0}},
                  {100, 150, {0, 255, 0}}};
    for (const auto& p : probes)
        ExpectNear(Pixel(p.x, p.y), p.colour, std::to_string(p.x) + "," + std::to_string(p.y), 0);
}

TEST_F(WorldSpriteTest, SettledSpritesStillFadeAndKeepClearCorners) {
    Add("opaque", {10, 10}).SetColor({1, 1, 1, 0.5f});
    Render(3);
    ExpectNear(Pixel(100, 100), {128, 127, 0}, "a faded opaque sprite blends", 4);

    scene.Root().Find("opaque")->SetActive(false);
    Add("round", {10, 10});
    Render(3);
    ExpectNear(Pixel(100, 100), {0, 0, 255}, "disc centre");
    ExpectNear(Pixel(52, 52), {0, 255, 0}, "disc corner");
}

}  // namespace
}  // namespace engine
