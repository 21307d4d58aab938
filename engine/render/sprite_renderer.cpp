#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Whether any of the quad can land on the output; a turned one is let through.
bool MayShow(const ScreenQuad& quad, const DrawContext& ctx) {
    if (quad.angle != 0) return true;
    return quad.rect.x < static_cast<float>(ctx.width) &&
           quad.rect.y < static_cast<float>(ctx.height) && quad.rect.x + quad.rect.w > 0 &&
           quad.rect.y + quad.rect.h > 0;
}

}  // namespace

void SpriteRenderer::SetSprite(std::string_view sprite) {
    if (sprite == sprite_) return;
    sprite_.assign(sprite);
    info_ = nullptr;
    texture_ = {};
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
    if (sprite_.empty() || !ctx.sprites) return;
    if (library_ != ctx.sprites) {
        library_ = ctx.sprites;
        info_ = nullptr;
        texture_ = {};
    }
    if (!info_) info_ = library_->Info(sprite_);
    if (!info_) return;
    Color c = color_;
    if (material_)
        c = {c.r * material_->color.r, c.g * material_->color.g, c.b * material_->color.b,
             c.a * material_->color.a};
    // An invisible sprite (the night sky by day) needs no texture at all.
    if (Tinted(ctx, c).a == 0) return;
    const Vec2 size = size_.value_or(info_->size * (1.f / SpriteLibrary::kWorldPixelsPerUnit));
    ScreenQuad quad = NodeQuad(GetNode(), -info_->pivot.x * size.x, -info_->pivot.y * size.y,
                               size.x, size.y, ctx.space);
    if (!MayShow(quad, ctx)) return;
    const int width = static_cast<int>(std::ceil(quad.rect.w));
    const int height = static_cast<int>(std::ceil(quad.rect.h));
    const SpriteTexture texture = library_->Use(texture_, sprite_, width, height);
    // SDL copies whole pixels: a texture of the drawn size is copied unscaled only when the
    // quad is given its size exactly (under a pixel larger than asked).
    if (texture.width == width && texture.height == height) {
        quad.rect.w = static_cast<float>(width);
        quad.rect.h = static_cast<float>(height);
    }
    DrawTexture(ctx, texture.texture, nullptr, quad, c, texture.opaque);
}

}  // namespace engine
