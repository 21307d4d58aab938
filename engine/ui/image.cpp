/*
 * Turns the image's sprite, colour and fill settings into draw list geometry. DrawGraphic looks up
 * the sprite's info, shrinks the rectangle if the aspect is kept, then takes one of three paths:
 * sliced, filled or a plain quad. Info and Texture share a cache (library_, info_, texture_) that
 * SetSprite or a change of library empties, so Info must succeed before Texture is called. Filled
 * images pass through FillPolygon, whose points are in the node's local space with y up, and are
 * drawn as a triangle fan around point 0.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"

namespace engine {

namespace {

// Where a ray from the rectangle's centre at `degrees` leaves the rectangle.
Vec2 BoundaryPoint(Rect r, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float dx = std::cos(radians), dy = std::sin(radians);
    const Vec2 c = r.Center();
    const float hx = r.width / 2, hy = r.height / 2;
    // tx and ty are the distances along the ray to the vertical and horizontal sides, and the
    // nearer one is the exit. A ray almost parallel to a pair of sides gets a huge distance
    // instead of a division by zero, so the other pair decides.
    const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

// Builds the centre, the start point, the corners swept over and the end point. The caller keeps
// amount below 1, so each corner is passed at most once and the shape needs at most 7 of its 8
// points. Example: a square, origin 0, clockwise, amount 0.25 sweeps from -90 to -180 and passes
// the bottom-left corner at -135.
FillShape RadialPolygon(Rect r, int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360.f * amount * (clockwise ? -1.f : 1.f);
    const float diagonal = std::atan2(r.height, r.width) * 180.f / std::numbers::pi_v<float>;
    const float cornerAngles[4] = {diagonal, 180.f - diagonal, 180.f + diagonal, 360.f - diagonal};
    // Angles along the sweep: start, every corner passed, end.
    const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::array<float, 8> passed{};  // in increasing order
    int count = 0;
    for (float corner : cornerAngles) {
        // The sweep can reach from -450 to 540 degrees, so each corner is tried at every full turn
        // from two turns back.
        for (float a = corner - 720; a <= hi; a += 360) {
            // A corner exactly at the start or end is skipped, because that point is added anyway.
            if (a <= lo || a >= hi || count == static_cast<int>(passed.size())) continue;
            int at = count++;
            for (; at > 0 && passed[at - 1] > a; --at)
                passed[at] = passed[at - 1];
            passed[at] = a;
        }
    }
    // The angles were sorted upwards, but a clockwise sweep meets them downwards.
    if (clockwise) std::reverse(passed.begin(), passed.begin() + count);
    FillShape shape;
    shape.Add(r.Center());
    shape.Add(BoundaryPoint(r, start));
    for (int i = 0; i < count; ++i)
        shape.Add(BoundaryPoint(r, passed[i]));
    shape.Add(BoundaryPoint(r, start + sweep));
    // Keep counter-clockwise.
    if (clockwise) std::reverse(shape.points.begin() + 1, shape.points.begin() + shape.count);
    return shape;
}

}  // namespace

// A straight fill cuts the rectangle down from the side opposite its origin: width 200, amount
// 0.25, origin 1 leaves a strip 50 wide starting at x + 150.
FillShape FillPolygon(Rect r, FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return {};
    if (method == FillMethod::kRadial360) {
        // A full circle is just the rectangle, which keeps the sweep in RadialPolygon under 360
        // degrees.
        if (amount >= 1) return FillShape::Box(r);
        return RadialPolygon(r, origin, clockwise, amount);
    }
    Rect f = r;
    if (method == FillMethod::kHorizontal) {
        f.width = r.width * amount;
        if (origin == 1) f.x = r.x + r.width - f.width;
    } else {
        f.height = r.height * amount;
        if (origin == 1) f.y = r.y + r.height - f.height;
    }
    return FillShape::Box(f);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    // The size lives in the content; without a drawing surface the library still reads it.
    if (sprite_.empty() || !GetNode().HasRect()) return;
    if (auto* sprites = GetServices().sprites) {
        if (const SpriteInfo* info = sprites->Info(sprite_)) GetNode().SetSizeDelta(info->size);
    }
}

void Image::SetSprite(std::string_view sprite) {
    // Setting the same name again keeps the cached info and texture.
    if (sprite == sprite_) return;
    sprite_.assign(sprite);
    info_ = nullptr;
    texture_ = {};
}

const SpriteInfo* Image::Info(const DrawContext& ctx) {
    if (sprite_.empty() || !ctx.sprites) return nullptr;
    // The cached info and texture belong to the library they came from, so another library means
    // starting over.
    if (library_ != ctx.sprites) {
        library_ = ctx.sprites;
        info_ = nullptr;
        texture_ = {};
    }
    // A failed lookup is not remembered: it is tried again on the next call.
    if (!info_) info_ = library_->Info(sprite_);
    return info_;
}

SDL_Texture* Image::Texture(const DrawContext& ctx, int width, int height) {
    return ctx.sprites->Use(texture_, sprite_, width, height).texture;
}

void Image::DrawGraphic(const DrawContext& ctx) {
    Rect rect = GetNode().LocalRect();
    const SpriteInfo* info = Info(ctx);
    if (info && preserveAspect_ && info->size.x > 0 && info->size.y > 0) {
        const float aspect = info->size.x / info->size.y;
        const Vec2 c = rect.Center();
        // The rectangle shrinks along one axis and stays centred: a 64×32 sprite (aspect 2) in
        // 100×100 becomes 100×50, moved up by 25.
        if (rect.width / rect.height > aspect) {
            rect.width = rect.height * aspect;
        } else {
            rect.height = rect.width / aspect;
        }
        rect.x = c.x - rect.width / 2;
        rect.y = c.y - rect.height / 2;
    }
    const ScreenQuad quad = NodeQuad(GetNode(), rect.x, rect.y, rect.width, rect.height, ctx.space);
    // Only an image with no sprite name draws as flat colour; a name the library has no info for
    // draws nothing.
    if (!info) {
        if (sprite_.empty() && type_ != ImageType::kFilled) DrawSolid(ctx, quad, GetColor());
        if (sprite_.empty() && type_ == ImageType::kFilled) DrawFilled(ctx, nullptr, rect);
        return;
    }
    if (Tinted(ctx, GetColor()).a == 0) return;  // faded out: no texture needed
    // A sliced image whose sprite has no slicing info falls through to the plain stretched quad.
    if (type_ == ImageType::kSliced && info->sliced) {
        // Rasterise at the canvas scale so the corners stay crisp, then slice.
        const float scale = ctx.space.scale * std::abs(GetNode().LossyScale().x);
        SDL_Texture* t = Texture(ctx, static_cast<int>(std::ceil(info->size.x * scale)),
                                 static_cast<int>(std::ceil(info->size.y * scale)));
        // The pixels per sprite unit are measured on the texture received, not the size asked for:
        // 64 pixels for a 32-unit sprite gives 2. Without a texture the ratio is 0.
        int tw = 0;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &tw, nullptr);
        DrawSliced(ctx, t, tw / info->size.x, info->border.data(), quad, GetColor());
        return;
    }
    SDL_Texture* t = Texture(ctx, static_cast<int>(std::ceil(quad.rect.w)),
                             static_cast<int>(std::ceil(quad.rect.h)));
    if (type_ == ImageType::kFilled) {
        DrawFilled(ctx, t, rect);
    } else {
        DrawTexture(ctx, t, nullptr, quad, GetColor());
    }
}

void Image::DrawFilled(const DrawContext& ctx, SDL_Texture* texture, Rect rect) {
    const FillShape shape = FillPolygon(rect, fillMethod_, fillOrigin_, clockwise_, fillAmount_);
    // An amount of 0 yields no points, so nothing is drawn.
    if (shape.count < 3) return;
    const SDL_Color color = Tinted(ctx, GetColor());
    if (color.a == 0) return;
    DrawList& list = *ctx.list;
    list.BeginGeometry(texture);
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 p = shape.points[i];
        const Vec2 px = ctx.space.ToPixels(GetNode().TransformPoint({p.x, p.y}));
        // Coordinates are relative to the whole rectangle, so a partial fill reveals part of the
        // sprite instead of squeezing it: a quarter fill from the left spans u 0 to 0.25. v is
        // flipped because local y points up.
        const SDL_FPoint uv{(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height};
        list.AddVertex({{px.x, px.y}, color, uv});
    }
    for (int i = 1; i + 1 < shape.count; ++i)
        list.AddTriangle(0, i, i + 1);
    list.EndGeometry();
}

}  // namespace engine
