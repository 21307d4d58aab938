#pragma once
// Image: a sprite or a flat colour filling its node's rectangle, tinted by its colour.
// Types: simple (stretched), sliced (nine-slice frame, corners keep their size) and filled
// (a progress fill: horizontal, vertical or radial, from an origin, by FillAmount 0..1).

#include <array>
#include <string>
#include <string_view>

#include "engine/render/sprite_handle.h"
#include "engine/ui/graphic.h"

namespace engine {

class SpriteLibrary;

enum class ImageType { kSimple, kSliced, kFilled };
enum class FillMethod { kHorizontal, kVertical, kRadial360 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string_view sprite);  // copies only when it changes
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFill(FillMethod method, int origin = 0, bool clockwise = true) {
        type_ = ImageType::kFilled;
        fillMethod_ = method;
        fillOrigin_ = origin;
        clockwise_ = clockwise;
    }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Sizes the node to the sprite's nominal size (reference units).
    void SetNativeSize();

    void DrawGraphic(const DrawContext& ctx) override;

private:
    void DrawFilled(const DrawContext& ctx, SDL_Texture* texture, Rect rect);
    // The sprite's info and a texture of about width × height, kept between frames.
    const SpriteInfo* Info(const DrawContext& ctx);
    SDL_Texture* Texture(const DrawContext& ctx, int width, int height);

    std::string sprite_;
    SpriteLibrary* library_ = nullptr;  // what info_ and texture_ came from
    const SpriteInfo* info_ = nullptr;
    SpriteHandle texture_;
    ImageType type_ = ImageType::kSimple;
    FillMethod fillMethod_ = FillMethod::kHorizontal;
    int fillOrigin_ = 0;
    bool clockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

// A convex polygon of a few points, counter-clockwise.
struct FillShape {
    std::array<Vec2, 8> points{};
    int count = 0;

    void Add(Vec2 p) { points[count++] = p; }
    static FillShape Box(Rect r) {
        FillShape shape;
        shape.Add(r.Min());
        shape.Add({r.x + r.width, r.y});
        shape.Add(r.Max());
        shape.Add({r.x, r.y + r.height});
        return shape;
    }
};

// The filled part of a rectangle (starting at the centre for radial fills); no points when
// nothing is filled.
FillShape FillPolygon(Rect rect, FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine
