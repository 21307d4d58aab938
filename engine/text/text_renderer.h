#pragma once
// TextRenderer: draws laid-out text with SDL2 from the run textures of its TextCache.

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <cstddef>
#include <unordered_set>

#include "engine/text/text_cache.h"
#include "engine/text/text_layout.h"

namespace engine {

// Where a layout's box lands on screen, in output pixels.
struct TextPlacement {
    SDL_FPoint origin{};  // the box's top-left corner
    float zoom = 1;       // scales the drawn textures; for animations, as it blurs the text
    double angle = 0;     // degrees clockwise about the pivot
    SDL_FPoint pivot{};   // from the origin
};

// Where drawn runs go when they are not drawn at once: a recorded frame.
class RunSink {
public:
    // One run's texture into rect (output pixels), turned by angle about its centre.
    virtual void DrawRun(SDL_Texture* texture, const SDL_FRect& rect, double angle,
                         SDL_Color mod) = 0;

protected:
    ~RunSink() = default;
};

class TextRenderer {
public:
    explicit TextRenderer(FontLibrary& fonts, std::size_t byteBudget = TextCache::kDefaultBudget);

    // Draws every run of the layout, its colour multiplied by tint. Runs are rendered once and
    // then drawn from the cache. A run colour seen two frames running is baked into its own
    // texture; a colour that changes every frame (a colour tween) is drawn from the white
    // texture with colour modulation, so it renders nothing new. Pitfalls: the layout's scale
    // must be the output's, and one TextRenderer serves one SDL_Renderer (see TextCache::Get).
    void Draw(SDL_Renderer* renderer, const TextLayout& layout, const TextPlacement& placement,
              SDL_Color tint);
    // As above, but each run goes to sink instead of to SDL; textures are made for renderer.
    void Draw(SDL_Renderer* renderer, const TextLayout& layout, const TextPlacement& placement,
              SDL_Color tint, RunSink& sink);
    // Marks the start of a frame; without it no new colour is ever baked.
    void BeginFrame();

    TextCache& Cache() { return cache_; }  // counters; Clear() before the SDL_Renderer goes

private:
    TextCache cache_;
    // Colours not yet baked, by the frame they were drawn in.
    std::unordered_set<TextCacheKey, TextCacheKeyHash> seenLastFrame_, seenThisFrame_;
    TextCacheKey key_;  // the run being drawn
};

}  // namespace engine
