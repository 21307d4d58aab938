#pragma once
// Image: a sprite or a flat colour filling its node's rectangle, tinted by its colour.
// Types: simple (stretched), sliced (nine-slice frame, corners keep their size) and filled
// (a progress fill: horizontal, vertical or radial, from an origin, by FillAmount 0..1).

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { kSimple, kSliced, kFilled };
enum class FillMethod { kHorizontal, kVertical, kRadial360 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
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

    std::string sprite_;
    ImageType type_ = ImageType::kSimple;
    FillMethod fillMethod_ = FillMethod::kHorizontal;
    int fillOrigin_ = 0;
    bool clockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

// The filled part of a rectangle as a convex polygon (counter-clockwise, starting at the centre
// for radial fills); empty when nothing is filled.
std::vector<Vec2> FillPolygon(Rect rect, FillMethod method, int origin, bool clockwise,
                              float amount);

}  // namespace engine
