#pragma once
// DrawContext: what a drawable needs to put itself on screen this frame.

#include <SDL2/SDL.h>

#include "engine/render/pixel_space.h"
#include "engine/scene/math.h"

namespace engine {

class DrawList;
class SpriteLibrary;
class TextRenderer;
class TextSystem;
class Node;

struct DrawContext {
    SDL_Renderer* sdl = nullptr;  // makes textures; drawing goes into list
    DrawList* list = nullptr;     // the frame being recorded
    SpriteLibrary* sprites = nullptr;
    TextRenderer* text = nullptr;  // null where no text system runs
    TextSystem* textSystem = nullptr;
    int width = 0;  // output size in pixels
    int height = 0;
    PixelSpace space;        // the space being drawn (world or a canvas)
    Color tint{1, 1, 1, 1};  // multiplies every colour drawn (canvas-wide fades)
};

// Where a node's local rectangle lands on screen: the unrotated pixel rectangle, the pivot
// inside it, the rotation (SDL's clockwise degrees) and the mirroring by negative scales.
struct ScreenQuad {
    SDL_FRect rect{};
    SDL_FPoint pivot{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

ScreenQuad NodeQuad(const Node& node, float left, float bottom, float width, float height,
                    const PixelSpace& space);

// Texture draws, tinted, recorded into ctx.list; each returns quietly when the texture is null.
// An opaque texture (no transparent pixel) is copied without blending while it is neither faded
// nor turned.
void DrawTexture(const DrawContext& ctx, SDL_Texture* texture, const SDL_Rect* source,
                 const ScreenQuad& quad, Color color, bool opaque = false);
// A nine-slice frame: corners keep their size, edges and centre stretch.
void DrawSliced(const DrawContext& ctx, SDL_Texture* texture, float textureScale,
                const float border[4], const ScreenQuad& quad, Color color);
// A flat rectangle in the quad (rotation ignored), for colour-only images.
void DrawSolid(const DrawContext& ctx, const ScreenQuad& quad, Color color);

SDL_Color ToSdl(Color c);
// A colour multiplied by the context's tint, as SDL takes it.
SDL_Color Tinted(const DrawContext& ctx, Color c);

}  // namespace engine
