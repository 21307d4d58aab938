#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"

namespace engine {

void SpriteRenderer::Draw(const DrawContext& ctx) {
    if (sprite_.empty() || !ctx.sprites) return;
    const SpriteInfo* info = ctx.sprites->Info(sprite_);
    if (!info) return;
    const Vec2 size = size_.value_or(info->size * (1.f / SpriteLibrary::kWorldPixelsPerUnit));
    ScreenQuad quad = NodeQuad(GetNode(), -info->pivot.x * size.x, -info->pivot.y * size.y, size.x,
                               size.y, ctx.space);
    const int width = static_cast<int>(std::ceil(quad.rect.w));
    const int height = static_cast<int>(std::ceil(quad.rect.h));
    const SpriteTexture texture = ctx.sprites->Get(sprite_, width, height);
    // SDL copies whole pixels: a texture of the drawn size is copied unscaled only when the
    // quad is given its size exactly (under a pixel larger than asked).
    if (texture.width == width && texture.height == height) {
        quad.rect.w = static_cast<float>(width);
        quad.rect.h = static_cast<float>(height);
    }
    Color c = color_;
    if (material_)
        c = {c.r * material_->color.r, c.g * material_->color.g, c.b * material_->color.b,
             c.a * material_->color.a};
    DrawTexture(ctx, texture.texture, nullptr, quad, c, texture.opaque);
}

}  // namespace engine
