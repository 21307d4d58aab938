/*
 * Turns the runs of a finished layout into textured rectangles. For each visible run, Draw builds
 * a cache key, chooses between a texture in the run's own colour and the white one, fetches it,
 * places it and hands it to a sink. The choice rests on the two sets of colours seen, which
 * BeginFrame rotates, so it has to run once ahead of each frame's draws.
 */
#include "engine/text/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/text/script.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

bool IsBlank(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCodePoint(text, pos);
        if (!IsSpace(c) && !IsControl(c)) return false;
    }
    return true;
}

Uint8 Multiply(Uint8 a, Uint8 b) {
    // Adding 127 rounds to nearest: 128 * 127 gives 64, where plain division gives 63. A factor of
    // 255 leaves the other unchanged.
    return static_cast<Uint8>((a * b + 127) / 255);
}

// Where a run's texture goes: its box-local rectangle zoomed and turned about the pivot.
SDL_FRect Destination(const TextPlacement& placement, float x, float y,
                      const TextTexture& texture) {
    const float width = static_cast<float>(texture.width) * placement.zoom;
    const float height = static_cast<float>(texture.height) * placement.zoom;
    // The offset is taken from the texture's centre, because DrawRun turns the texture about that
    // point; moving the centre around the pivot then turns the box as one piece.
    const float dx =
        (x + static_cast<float>(texture.width) / 2 - placement.pivot.x) * placement.zoom;
    const float dy =
        (y + static_cast<float>(texture.height) / 2 - placement.pivot.y) * placement.zoom;
    const double radians = placement.angle * std::numbers::pi / 180;
    const auto cos = static_cast<float>(std::cos(radians));
    const auto sin = static_cast<float>(std::sin(radians));
    // With y down, a positive angle turns clockwise: at 90 degrees, a centre 10 to the right of
    // the pivot (dx 10, dy 0) lands 10 below it.
    const float centerX = placement.origin.x + placement.pivot.x + dx * cos - dy * sin;
    const float centerY = placement.origin.y + placement.pivot.y + dx * sin + dy * cos;
    SDL_FRect rect{centerX - width / 2, centerY - height / 2, width, height};
    if (placement.angle == 0 && placement.zoom == 1) {
        // Whole pixels keep unscaled glyphs sharp.
        rect.x = std::round(rect.x);
        rect.y = std::round(rect.y);
    }
    return rect;
}

}  // namespace

TextRenderer::TextRenderer(FontLibrary& fonts, std::size_t byteBudget)
    : cache_(fonts, byteBudget) {}

void TextRenderer::BeginFrame() {
    // Swapped before clearing, or the colours just drawn would be lost and none would count as
    // seen twice.
    seenLastFrame_.swap(seenThisFrame_);
    seenThisFrame_.clear();
    cache_.BeginFrame();
}

void TextRenderer::Draw(SDL_Renderer* renderer, const TextLayout& layout,
                        const TextPlacement& placement, SDL_Color tint) {
    // Straight to SDL, as each run comes.
    struct Now final : RunSink {
        explicit Now(SDL_Renderer* r) : sdl(r) {}
        void DrawRun(SDL_Texture* texture, const SDL_FRect& rect, double angle,
                     SDL_Color mod) override {
            SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(texture, mod.a);
            SDL_RenderCopyExF(sdl, texture, nullptr, &rect, angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_Renderer* sdl;
    } now(renderer);
    Draw(renderer, layout, placement, tint, now);
}

void TextRenderer::Draw(SDL_Renderer* renderer, const TextLayout& layout,
                        const TextPlacement& placement, SDL_Color tint, RunSink& sink) {
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            const Uint8 alpha = Multiply(run.color.a, tint.a);
            // Later runs carry their own x, so skipping a blank one shifts nothing.
            if (alpha == 0 || IsBlank(run.text)) continue;
            const Uint32 rgb =
                (Uint32{run.color.r} << 16) | (Uint32{run.color.g} << 8) | Uint32{run.color.b};
            // Filled in place, so a steady label copies no string per frame.
            TextCacheKey& key = key_;
            key.face = run.face;
            key.pixelSize = run.pixelSize;
            key.bold = run.bold;
            key.direction = run.direction;
            key.text = run.text;
            key.rgb = rgb;
            SDL_Color mod = tint;
            // A new colour is noted and drawn white in frame 1, found in seenLastFrame_ and baked
            // in frame 2, and found by Contains from frame 3 on, as long as the cache keeps it.
            if (!cache_.Contains(key) && !seenLastFrame_.contains(key)) {
                // Not steady yet: the white texture, coloured at draw time.
                seenThisFrame_.insert(key);
                // Only after the insert: the set must hold the run's own colour for the next frame
                // to recognise it.
                key.rgb = 0xFFFFFF;
                mod = {Multiply(run.color.r, tint.r), Multiply(run.color.g, tint.g),
                       Multiply(run.color.b, tint.b), tint.a};
            }
            const TextTexture texture = cache_.Get(renderer, key);
            if (texture.texture == nullptr) continue;
            const SDL_FRect rect =
                Destination(placement, run.x * layout.scale, run.y * layout.scale, texture);
            // The key holds no alpha, so the run's own is applied here for baked and white
            // textures alike.
            sink.DrawRun(texture.texture, rect, placement.angle, {mod.r, mod.g, mod.b, alpha});
        }
    }
}

}  // namespace engine
