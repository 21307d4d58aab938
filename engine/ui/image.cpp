#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

std::vector<Vec2> RadialPolygon(Rect r, int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360.f * amount * (clockwise ? -1.f : 1.f);
    const float cornerAngles[4] = {
        std::atan2(r.height, r.width) * 180.f / std::numbers::pi_v<float>,
        180.f - std::atan2(r.height, r.width) * 180.f / std::numbers::pi_v<float>,
        180.f + std::atan2(r.height, r.width) * 180.f / std::numbers::pi_v<float>,
        360.f - std::atan2(r.height, r.width) * 180.f / std::numbers::pi_v<float>};
    // Angles along the sweep: start, every corner passed, end.
    std::vector<float> angles{start};
    const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> passed;
    for (float corner : cornerAngles) {
        for (float a = corner - 720; a <= hi; a += 360) {
            if (a > lo && a < hi) passed.push_back(a);
        }
    }
    std::sort(passed.begin(), passed.end());
    if (clockwise) std::reverse(passed.begin(), passed.end());
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);
    std::vector<Vec2> polygon{r.Center()};
    for (float a : angles)
        polygon.push_back(BoundaryPoint(r, a));
    if (clockwise) std::reverse(polygon.begin() + 1, polygon.end());  // keep counter-clockwise
    return polygon;
}

}  // namespace

std::vector<Vec2> FillPolygon(Rect r, FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return {};
    if (method == FillMethod::kRadial360) {
        if (amount >= 1) return {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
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
    return {f.Min(), {f.x + f.width, f.y}, f.Max(), {f.x, f.y + f.height}};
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

void Image::DrawGraphic(const DrawContext& ctx) {
    Rect rect = GetNode().LocalRect();
    const SpriteInfo* info = sprite_.empty() || !ctx.sprites ? nullptr : ctx.sprites->Info(sprite_);
    if (info && preserveAspect_ && info->size.x > 0 && info->size.y > 0) {
        const float aspect = info->size.x / info->size.y;
        const Vec2 c = rect.Center();
        if (rect.width / rect.height > aspect) {
            rect.width = rect.height * aspect;
        } else {
            rect.height = rect.width / aspect;
        }
        rect.x = c.x - rect.width / 2;
        rect.y = c.y - rect.height / 2;
    }
    const ScreenQuad quad = NodeQuad(GetNode(), rect.x, rect.y, rect.width, rect.height, ctx.space);
    if (!info) {
        if (sprite_.empty() && type_ != ImageType::kFilled) DrawSolid(ctx, quad, GetColor());
        if (sprite_.empty() && type_ == ImageType::kFilled) DrawFilled(ctx, nullptr, rect);
        return;
    }
    if (type_ == ImageType::kSliced && info->sliced) {
        // Rasterise at the canvas scale so the corners stay crisp, then slice.
        const float scale = ctx.space.scale * std::abs(GetNode().LossyScale().x);
        SDL_Texture* t =
            ctx.sprites->Texture(sprite_, static_cast<int>(std::ceil(info->size.x * scale)),
                                 static_cast<int>(std::ceil(info->size.y * scale)));
        int tw = 0;
        if (t) SDL_QueryTexture(t, nullptr, nullptr, &tw, nullptr);
        DrawSliced(ctx, t, tw / info->size.x, info->border.data(), quad, GetColor());
        return;
    }
    SDL_Texture* t = ctx.sprites->Texture(sprite_, static_cast<int>(std::ceil(quad.rect.w)),
                                          static_cast<int>(std::ceil(quad.rect.h)));
    if (type_ == ImageType::kFilled) {
        DrawFilled(ctx, t, rect);
    } else {
        DrawTexture(ctx, t, nullptr, quad, GetColor());
    }
}

void Image::DrawFilled(const DrawContext& ctx, SDL_Texture* texture, Rect rect) {
    const std::vector<Vec2> polygon =
        FillPolygon(rect, fillMethod_, fillOrigin_, clockwise_, fillAmount_);
    if (polygon.size() < 3) return;
    const Color c = GetColor();
    const SDL_Color color =
        ToSdl({c.r * ctx.tint.r, c.g * ctx.tint.g, c.b * ctx.tint.b, c.a * ctx.tint.a});
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (Vec2 p : polygon) {
        const Vec2 px = ctx.space.ToPixels(GetNode().TransformPoint({p.x, p.y}));
        const SDL_FPoint uv{(p.x - rect.x) / rect.width, 1 - (p.y - rect.y) / rect.height};
        vertices.push_back({{px.x, px.y}, color, uv});
    }
    std::vector<int> indices;
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    SDL_RenderGeometry(ctx.sdl, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
