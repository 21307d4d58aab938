/*
 * Draws text into a memory surface with SDL's software renderer, then judges the result from the
 * pixels and from the texture cache's counters. A fixture test gets a layout from the shared text
 * system, draws it through its own TextRenderer and calls Scan to find the lit pixels on a black
 * ground. Clear has to run between draws whose pixels are checked separately. Cached textures
 * belong to the SDL renderer, so they are released before it is destroyed. The last test drives
 * TextCache directly with a tiny budget.
 */
#include "engine/text/text_renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "shared_text.h"

namespace engine {
namespace {

// A software renderer drawing into a surface: no window, no display.
class TextRendererTest : public testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 120, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        // The renderer draws straight into surface_, so the surface must outlive it. TearDown
        // frees them in that order.
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        Clear();
    }

    void TearDown() override {
        // renderer_ is a member and is destroyed only after TearDown, so its textures must go now,
        // while sdl_ still exists.
        renderer_.Cache().Clear();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }

    void Clear() {
        // Opaque black makes every channel but alpha zero, which lets Scan count any non-zero
        // channel as ink.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }

    // The box matches the surface, so layout units and surface pixels coincide when the placement
    // is the default.
    std::shared_ptr<const TextLayout> Layout(std::string text, SDL_Color color) {
        LayoutRequest request;
        request.text = std::move(text);
        request.fontSize = 32;
        request.color = color;
        request.boxWidth = 320;
        request.boxHeight = 120;
        return SharedText().Layout(request);
    }

    void Draw(const TextLayout& layout, SDL_Color tint = {255, 255, 255, 255},
              TextPlacement placement = {}) {
        renderer_.Draw(sdl_, layout, placement, tint);
        // SDL may queue draw commands. Flushing runs them, so that the surface holds the result
        // before Pixel reads it.
        SDL_RenderFlush(sdl_);
    }

    SDL_Color Pixel(int x, int y) const {
        // pitch is the row length in bytes and may include padding, so it is used instead of width
        // times 4. Coordinates are not checked and must lie inside the surface.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * 4, 4);
        SDL_Color color;
        SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }

    // The brightest pixel by its strongest channel, and where the lit pixels are.
    struct Ink {
        SDL_Color brightest{0, 0, 0, 0};
        int lit = 0;
        // Starts beyond any x on the surface, so the first lit pixel replaces it. It keeps this
        // value when nothing is lit.
        int minX = 1 << 20;
    };
    Ink Scan() const {
        Ink ink;
        for (int y = 0; y < surface_->h; ++y) {
            for (int x = 0; x < surface_->w; ++x) {
                const SDL_Color c = Pixel(x, y);
                const int strength = std::max({c.r, c.g, c.b});
                if (strength == 0) continue;
                ++ink.lit;
                ink.minX = std::min(ink.minX, x);
                if (strength > std::max({ink.brightest.r, ink.brightest.g, ink.brightest.b})) {
                    ink.brightest = c;
                }
            }
        }
        return ink;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    // Each test gets a new fixture and with it an empty texture cache, so render and hit counts
    // start at zero.
    TextRenderer renderer_{SharedText().Fonts()};
};

TEST_F(TextRendererTest, DrawingAgainRendersNothingNew) {
    const auto layout = Layout("Tower", {255, 255, 255, 255});
    Draw(*layout);
    EXPECT_EQ(renderer_.Cache().Renders(), 1u);
    Draw(*layout, {255, 0, 0, 128});
    Draw(*layout);
    EXPECT_EQ(renderer_.Cache().Renders(), 1u) << "tint changes modulate the cached texture";
    // The word is a single run: the first draw renders it and the next two are the hits.
    EXPECT_EQ(renderer_.Cache().Hits(), 2u);
    EXPECT_GT(Scan().lit, 50) << "pixels appear";
}

TEST_F(TextRendererTest, RunColourTimesTintColoursThePixels) {
    const auto layout = Layout("<color=#FF8000>HHHH</color>", {255, 255, 255, 255});
    Draw(*layout, {255, 255, 0, 255});
    // Glyph edges are blended with the black ground, so the brightest pixel stands for the full
    // colour. Here (255, 128, 0) times the tint (255, 255, 0) over 255 gives (255, 128, 0).
    const SDL_Color brightest = Scan().brightest;
    EXPECT_GT(brightest.r, 200);
    EXPECT_NEAR(brightest.g, 128, 30);
    EXPECT_EQ(brightest.b, 0);
    Clear();
    Draw(*layout, {255, 255, 255, 0});
    EXPECT_EQ(Scan().lit, 0) << "a transparent tint draws nothing";
}

TEST_F(TextRendererTest, PlacementMovesTheText) {
    const auto layout = Layout("I", {255, 255, 255, 255});
    Draw(*layout);
    // The letter need not start at x = 0, so its own left edge is measured first and the move is
    // checked against it.
    const int left = Scan().minX;
    Clear();
    TextPlacement placement;
    placement.origin = {100, 10};
    Draw(*layout, {255, 255, 255, 255}, placement);
    EXPECT_EQ(Scan().minX, left + 100);
    Clear();
    // Half a turn about a pivot far to the right puts the text to the right of it.
    placement.origin = {0, 0};
    placement.angle = 180;
    placement.pivot = {150, 30};
    Draw(*layout, {255, 255, 255, 255}, placement);
    // Half a turn maps x to 2 * 150 - x, so ink at x = 10 lands at 290. Ink within 50 pixels of
    // the left edge passes 250.
    EXPECT_GT(Scan().minX, 150 + 100);
}

TEST_F(TextRendererTest, SpacesAreNotRendered) {
    LayoutRequest request;
    request.text = "A <b> </b>B";  // the bold space is a run of its own
    request.boxWidth = 300;
    request.boxHeight = 100;
    const auto layout = SharedText().Layout(request);
    // Makes sure the space really is a separate run. The two renders below are then "A " and "B",
    // with the space skipped.
    ASSERT_EQ(layout->lines[0].runs.size(), 3u);
    Draw(*layout);
    EXPECT_EQ(renderer_.Cache().Renders(), 2u);
}

TEST(TextCache, EvictsTheOldestTexturesPastItsBudget) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // Any texture exceeds a budget of one byte, yet the newest is kept so that the caller can
        // draw it. The inner block destroys the cache before the renderer that its textures belong
        // to.
        TextCache cache(SharedText().Fonts(), 1);
        const TextTexture first =
            cache.Get(sdl, {Face::Latin, 20, false, Direction::LeftToRight, "one"});
        // Checked before the next Get, which evicts this texture.
        EXPECT_NE(first.texture, nullptr);
        EXPECT_GT(first.width, 0);
        cache.Get(sdl, {Face::Latin, 20, false, Direction::LeftToRight, "two"});
        EXPECT_EQ(cache.Entries(), 1u) << "only the newest stays over budget";
        cache.Get(sdl, {Face::Latin, 20, false, Direction::LeftToRight, "one"});
        // The three renders are "one", "two" and "one" again.
        EXPECT_EQ(cache.Renders(), 3u) << "the evicted run is rendered again";
        cache.Clear();
        EXPECT_EQ(cache.Bytes(), 0u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
