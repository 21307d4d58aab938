#pragma once
// What a drawer keeps of a sprite: its nominal shape (SpriteInfo) and the texture it was last
// given for a size (SpriteHandle). Apart from SpriteLibrary so that the interface and world
// drawers the game includes hold them without SDL's headers.

#include <array>
#include <cstdint>

#include "engine/scene/math.h"

struct SDL_Texture;

namespace engine {

struct SpriteInfo {
    Vec2 size;                      // nominal size in pixels (the SVG's width and height)
    Vec2 pivot{0.5f, 0.5f};         // fractions of the size, y up from the bottom
    std::array<float, 4> border{};  // nine-slice border: left, bottom, right, top (pixels)
    bool sliced = false;            // has a nine-slice border
};

// A rasterised sprite as drawn: its texture, its pixel size and whether it has no transparent
// pixel at all (such a texture may be copied without blending).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

// What a drawer keeps between frames: the texture it got for a size. Using it again costs no
// lookup until the size changes, a better texture is due (settling) or the library destroyed
// textures. Reset it when the drawer's sprite changes.
struct SpriteHandle {
    SpriteTexture texture;
    int width = 0;  // the size asked for
    int height = 0;
    std::uint64_t epoch = 0;  // the library's, when the texture was got
    void* entry = nullptr;    // the library's record of the texture, to mark it used
    bool final = false;       // asking again for this size gives the same texture
};

}  // namespace engine
