/*
 * Turns node rectangles and colours into commands recorded in the context's DrawList; nothing
 * reaches the renderer here. NodeQuad computes the pixel rectangle, pivot, angle and mirroring
 * that the draw functions take. DrawSliced cuts such a quad into nine and sends the pieces through
 * DrawTexture, and colours are multiplied by the context's tint on the way.
 */
#include "engine/render/draw_context.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
Uint8 Channel(float v) {
    // Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

ScreenQuad NodeQuad(const Node& node, float left, float bottom, float width, float height,
                    const PixelSpace& space) {
    const Vec3 scale = node.LossyScale();
    // Sizes use the absolute scale; its sign survives only in the corner choice and the flip
    // flags.
    const float sx = std::abs(scale.x) * space.scale;
    const float sy = std::abs(scale.y) * space.scale;
    const Vec2 pivot = space.ToPixels(node.Position());
    ScreenQuad quad;
    // Mirroring flips the rectangle around the pivot.
    const float x0 = scale.x < 0 ? pivot.x - (left + width) * sx : pivot.x + left * sx;
    // Pixel y grows downward, so the top edge comes from bottom + height. With pivot 100, bottom
    // -10, height 30 and sy 2 it is 100 - 40 = 60, or 100 - 20 = 80 when mirrored.
    const float y0 = scale.y < 0 ? pivot.y + bottom * sy : pivot.y - (bottom + height) * sy;
    quad.rect = {x0, y0, width * sx, height * sy};
    quad.pivot = {pivot.x - x0, pivot.y - y0};
    quad.angle = -node.Rotation();
    int flip = SDL_FLIP_NONE;
    if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    quad.flip = static_cast<SDL_RendererFlip>(flip);
    return quad;
}

SDL_Color Tinted(const DrawContext& ctx, Color c) {
    return ToSdl({c.r * ctx.tint.r, c.g * ctx.tint.g, c.b * ctx.tint.b, c.a * ctx.tint.a});
}

void DrawTexture(const DrawContext& ctx, SDL_Texture* texture, const SDL_Rect* source,
                 const ScreenQuad& quad, Color color, bool opaque) {
    if (!texture) return;
    const SDL_Color c = Tinted(ctx, color);
    // A plain copy is several times cheaper than blending in software; a turned quad has
    // transparent corners, so it blends.
    const bool copy = opaque && c.a == 255 && quad.angle == 0;
    ctx.list->Copy(texture, source, quad.rect, c, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                   quad.angle, quad.pivot, quad.flip);
}

void DrawSliced(const DrawContext& ctx, SDL_Texture* texture, float textureScale,
                const float border[4], const ScreenQuad& quad, Color color) {
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Border sizes in texture pixels and in screen pixels; shrink both when the quad is small.
    const float l = border[0] * textureScale, b = border[1] * textureScale;
    const float r = border[2] * textureScale, t = border[3] * textureScale;
    // Borders of 20 + 20 pixels in a quad 20 wide give fit 0.5, so each shrinks to 10. The inner
    // max avoids dividing by zero when there are no borders.
    const float fit =
        std::min({1.f, quad.rect.w / std::max(1.f, l + r), quad.rect.h / std::max(1.f, t + b)});
    const float sl = l * fit, sr = r * fit, st = t * fit, sb = b * fit;
    const int srcX[4] = {0, static_cast<int>(l), tw - static_cast<int>(r), tw};
    // Texture rows run from the top, so the top border comes first. Source cuts keep the full
    // border size even when the drawn corners shrink.
    const int srcY[4] = {0, static_cast<int>(t), th - static_cast<int>(b), th};
    // Edges on whole pixels: pieces that overlap by a fraction would blend twice into a seam.
    const float dstX[4] = {std::round(quad.rect.x), std::round(quad.rect.x + sl),
                           std::round(quad.rect.x + quad.rect.w - sr),
                           std::round(quad.rect.x + quad.rect.w)};
    const float dstY[4] = {std::round(quad.rect.y), std::round(quad.rect.y + st),
                           std::round(quad.rect.y + quad.rect.h - sb),
                           std::round(quad.rect.y + quad.rect.h)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col],
                               srcY[row + 1] - srcY[row]};
            ScreenQuad piece = quad;
            piece.rect = {dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                          dstY[row + 1] - dstY[row]};
            // The pivot is restated from each piece's own corner, so all pieces turn around the
            // same screen point.
            piece.pivot = {quad.rect.x + quad.pivot.x - piece.rect.x,
                           quad.rect.y + quad.pivot.y - piece.rect.y};
            // A zero border leaves an empty source strip, which is skipped.
            if (src.w > 0 && src.h > 0) DrawTexture(ctx, texture, &src, piece, color);
        }
    }
}

void DrawSolid(const DrawContext& ctx, const ScreenQuad& quad, Color color) {
    ctx.list->Fill(quad.rect, Tinted(ctx, color));
}

}  // namespace engine
