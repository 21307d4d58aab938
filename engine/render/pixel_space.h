#pragma once
// PixelSpace: maps a drawing space (the world seen by the camera, or a canvas) to window pixels.
// Spaces have y up; pixels have y down from the top-left corner.

#include "engine/scene/math.h"

namespace engine {

struct PixelSpace {
    float scale = 1;  // pixels per unit of the space
    Vec2 origin{};    // pixel position of the space's (0, 0)

    Vec2 ToPixels(Vec3 p) const { return {origin.x + p.x * scale, origin.y - p.y * scale}; }
    Vec3 FromPixels(Vec2 px) const {
        return {(px.x - origin.x) / scale, (origin.y - px.y) / scale, 0};
    }
};

}  // namespace engine
