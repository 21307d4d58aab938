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
    const ScreenQuad quad = NodeQuad(GetNode(), -info->pivot.x * size.x, -info->pivot.y * size.y,
                                     size.x, size.y, ctx.space);
    SDL_Texture* texture = ctx.sprites->Texture(sprite_, static_cast<int>(std::ceil(quad.rect.w)),
                                                static_cast<int>(std::ceil(quad.rect.h)));
    Color c = color_;
    if (material_)
        c = {c.r * material_->color.r, c.g * material_->color.g, c.b * material_->color.b,
             c.a * material_->color.a};
    DrawTexture(ctx, texture, nullptr, quad, c);
}

}  // namespace engine
