#pragma once
// HoleMask: the tutorial's darkening mask. It covers the whole screen with its colour (dark and
// half transparent by default) except one hole, a circle or a rectangle, over the control the
// player must press next; with no hole (open) it draws nothing.
//
// Presses: outside the hole the mask takes the press (nothing under it reacts); inside the hole
// the press passes through to the control below; an open mask takes no press at all.
// SetPassArea narrows what passes to a given rectangle (the highlighted control itself) while
// the hole keeps its look, for a round hole drawn around a rectangular button.
//
// Units: the hole lives in the canvas's own space (reference units, origin at the screen
// centre), the space interface nodes' world positions and corners are in.
// The values can also be read and written by their names, as the tutorial code animates them:
// "_Center" (x, y of the centre), "_Slider" (circle radius), "_SliderX" and "_SliderY" (the
// rectangle's half width and half height).

#include <optional>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

enum class HoleShape { kNone, kCircle, kRect };

class HoleMask : public Graphic {
public:
    static constexpr std::string_view kCenter = "_Center";
    static constexpr std::string_view kSlider = "_Slider";
    static constexpr std::string_view kSliderX = "_SliderX";
    static constexpr std::string_view kSliderY = "_SliderY";

    HoleMask();

    // --- The hole ---
    void SetCircle(Vec2 center, float radius);
    void SetRectangle(Vec2 center, Vec2 halfSize);
    void Open() { shape_ = HoleShape::kNone; }  // no hole, no darkening, every press passes
    HoleShape Shape() const { return shape_; }
    // Switches the shape and keeps the values (the circle's radius, the rectangle's size).
    void SetShape(HoleShape shape) { shape_ = shape; }
    Vec2 Center() const { return center_; }
    float Radius() const { return radius_; }
    Vec2 HalfSize() const { return halfSize_; }

    // --- Named values (asserts on an unknown name) ---
    void SetVector(std::string_view name, Vec3 value);
    Vec3 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // --- Presses ---
    // Presses inside this canvas rectangle pass instead of those inside the hole; empty: the hole.
    void SetPassArea(std::optional<Rect> area) { passArea_ = area; }
    bool HitTest(Vec2 canvasPoint) const override;

    void DrawGraphic(const DrawContext& ctx) override;

private:
    bool InsideHole(Vec2 canvasPoint) const;

    HoleShape shape_ = HoleShape::kNone;
    Vec2 center_;
    float radius_ = 0;
    Vec2 halfSize_;
    std::optional<Rect> passArea_;
};

}  // namespace engine
