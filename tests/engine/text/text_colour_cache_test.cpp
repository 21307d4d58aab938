// A run's steady colour is baked into its cached texture; tints, fades and colours that change
// every frame only modulate a texture already made.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/text/text_cache.h"
#include "engine/text/text_renderer.h"
#include "shared_text.h"

namespace engine {
namespace {

// As a tint this multiplies by one, so the layout's own colours show.
constexpr SDL_Color kWhite{255, 255, 255, 255};

// A software renderer drawing into a surface, cleared to black.
class TextColourTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 120, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        Clear();
    }
    void TearDown() override {
        // Textures belong to the SDL renderer, so both caches let go of theirs before it is
        // destroyed. The surface goes last because the software renderer draws into it.
        renderer_.Cache().Clear();
        cache_.Clear();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }

    // Draw() does not clear, so a test that scans more than one drawing calls this in between;
    // otherwise the old ink would be measured too.
    void Clear() {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }
    std::shared_ptr<const TextLayout> Layout(const std::string& text, SDL_Color color) {
        LayoutRequest request;
        request.text = text;
        request.fontSize = 32;
        request.color = color;
        request.boxWidth = 320;
        request.boxHeight = 120;
        return SharedText().Layout(request);
    }
    // One frame with the layout in it.
    void Draw(const TextLayout& layout, SDL_Color tint = kWhite) {
        // Each Draw() counts as a frame of its own, which is what lets the tests hold a colour for
        // two frames or change it in between.
        renderer_.BeginFrame();
        renderer_.Draw(sdl_, layout, {}, tint);
        // SDL may queue drawing commands, and Scan() reads the surface's memory directly, so they
        // have to be carried out first.
        SDL_RenderFlush(sdl_);
    }

    // The brightest pixel drawn, how many pixels are lit at all and the sum of their strengths.
    struct Ink {
        SDL_Color brightest{0, 0, 0, 0};
        int lit = 0;
        double strength = 0;
    };
    Ink Scan() const {
        Ink ink;
        for (int y = 0; y < surface_->h; ++y) {
            // Rows are pitch bytes apart, which can be more than width times four, so the offset
            // is counted in bytes.
            const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
            for (int x = 0; x < surface_->w; ++x) {
                Uint32 value = 0;
                std::memcpy(&value, row + x * 4, 4);
                SDL_Color c;
                SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
                // The largest channel is the strength, so full red counts 255 just as white does.
                // Black background gives 0 and is skipped.
                const int strength = std::max({c.r, c.g, c.b});
                if (strength == 0) continue;
                ++ink.lit;
                ink.strength += strength;
                if (strength > std::max({ink.brightest.r, ink.brightest.g, ink.brightest.b}))
                    ink.brightest = c;
            }
        }
        return ink;
    }
    static void ExpectColour(SDL_Color actual, SDL_Color expected, const char* what) {
        // A difference of up to 3 allows for rounding in modulation and blending.
        EXPECT_NEAR(actual.r, expected.r, 3) << what;
        EXPECT_NEAR(actual.g, expected.g, 3) << what;
        EXPECT_NEAR(actual.b, expected.b, 3) << what;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    TextRenderer renderer_{SharedText().Fonts()};
    // Separate from the cache inside renderer_, for asking for textures directly. GoogleTest
    // builds a new fixture for each test, so the render counts start afresh.
    TextCache cache_{SharedText().Fonts()};
};

TEST_F(TextColourTest, ASteadyColourIsBakedOnItsSecondFrameTintsAndFadesReuseIt) {
    const TextCache& cache = renderer_.Cache();
    Draw(*Layout("Tower", {255, 0, 0, 255}));
    EXPECT_EQ(cache.Renders(), 1u) << "a first frame draws the white texture, coloured";
    Draw(*Layout("Tower", {255, 0, 0, 255}));
    EXPECT_EQ(cache.Renders(), 2u) << "the second frame running bakes the colour";

    // Fades and tints arrive through Draw() and not through the layout, so the run's colour stays
    // red and no new texture is due.
    const SDL_Color tints[] = {{255, 0, 0, 128}, {0, 0, 255, 255}, {10, 20, 30, 1}};
    for (const SDL_Color& tint : tints)
        Draw(*Layout("Tower", {255, 0, 0, 255}), tint);
    Draw(*Layout("Tower", {255, 0, 0, 100}));  // the run's own fade is not baked in either
    EXPECT_EQ(cache.Renders(), 2u);
    // The two entries are the white texture and the red one.
    EXPECT_EQ(cache.Entries(), 2u);
}

TEST_F(TextColourTest, AColourThatChangesEveryFrameRendersNothingNew) {
    const TextCache& cache = renderer_.Cache();
    // White is drawn before counting starts, so the texture that the changing colours modulate
    // already exists.
    Draw(*Layout("Tower", {255, 255, 255, 255}));
    Draw(*Layout("Tower", {255, 255, 255, 255}));
    const std::size_t before = cache.Renders();
    for (int frame = 0; frame < 60; ++frame) {  // a one-second colour tween
        // Red falls from 255 to 19 in steps of 4, so no two frames in the loop have the same
        // colour.
        const auto r = static_cast<Uint8>(255 - frame * 4);
        Draw(*Layout("Tower", {r, 40, 40, 255}));
    }
    EXPECT_EQ(cache.Renders(), before);
    Draw(*Layout("Tower", {0, 255, 0, 255}));
    Draw(*Layout("Tower", {255, 0, 1, 255}));
    Draw(*Layout("Tower", {0, 255, 0, 255}));
    EXPECT_EQ(cache.Renders(), before) << "colours that alternate never settle";
    // The frame before was green as well, so this is the first time since the tween that a colour
    // is held for two frames in a row.
    Draw(*Layout("Tower", {0, 255, 0, 255}));
    EXPECT_EQ(cache.Renders(), before + 1) << "green held for two frames is baked";
}

TEST_F(TextColourTest, TheCachedTextureCarriesTheColourAndTheGlyphCoverage) {
    // The colour is packed as 0xRRGGBB: 0x00C040 is red 0, green 192, blue 64. Alpha is not part
    // of the key.
    const auto run = [](Uint32 rgb) {
        return TextCacheKey{Face::Latin, 32, false, Direction::LeftToRight, "Wage", rgb};
    };
    const struct {
        Uint32 rgb;
        SDL_Color expected;
    } cases[] = {{0xFFFFFF, {255, 255, 255, 255}},
                 {0x00C040, {0, 192, 64, 255}},
                 {0x804020, {128, 64, 32, 255}}};
    // The total strength of the white run, the yardstick for the other colours. White must
    // therefore stay first in the list.
    double white = 0;
    for (const auto& c : cases) {
        const TextTexture texture = cache_.Get(sdl_, run(c.rgb));
        ASSERT_NE(texture.texture, nullptr);
        Clear();
        // No modulation: what shows is what the texture holds.
        SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.texture, 255);
        const SDL_Rect at{10, 10, texture.width, texture.height};
        SDL_RenderCopy(sdl_, texture.texture, nullptr, &at);
        SDL_RenderFlush(sdl_);
        const Ink ink = Scan();
        ExpectColour(ink.brightest, c.expected, "the fullest pixel is the run's colour");
        // Coverage kept in alpha: every pixel is the white one scaled by the colour.
        const int strongest = std::max({c.expected.r, c.expected.g, c.expected.b});
        if (c.rgb == 0xFFFFFF) white = ink.strength;
        // For 0x00C040 the strongest channel is 192, so the sum should be 192/255 of white's,
        // about 75%, give or take 2% of the white sum.
        EXPECT_NEAR(ink.strength, white * strongest / 255, white * 0.02) << std::hex << c.rgb;
        EXPECT_GT(ink.lit, 50);
    }
    EXPECT_EQ(cache_.Renders(), 3u);
    // One step away from white in blue alone must not be served from the white entry.
    cache_.Get(sdl_, run(0xFFFFFE));
    EXPECT_EQ(cache_.Renders(), 4u) << "near white is a colour of its own";
}

TEST_F(TextColourTest, ATintMultipliesTheBakedColourOnceAndDoesNotLinger) {
    const auto layout = Layout("HHHH", {255, 128, 0, 255});
    Draw(*layout, {0, 255, 255, 255});
    // Channels multiply: red 255 * 0 / 255 = 0, green 128 * 255 / 255 = 128, blue 0.
    ExpectColour(Scan().brightest, {0, 128, 0, 255}, "orange through cyan");
    Clear();
    Draw(*layout, {255, 255, 255, 128});
    // Alpha 128 over black halves each channel: 255 becomes 128 and 128 becomes 64.
    ExpectColour(Scan().brightest, {128, 64, 0, 255}, "half faded over black");
    Clear();
    // A fade left on the texture by the draw before would show here as red 128 instead of 255.
    Draw(*layout);
    ExpectColour(Scan().brightest, {255, 128, 0, 255}, "untinted again: the run's own colour");
    EXPECT_EQ(renderer_.Cache().Renders(), 2u) << "white for the first frame, then orange";
}

}  // namespace
}  // namespace engine
