#pragma once
// Graphic: an interface element that draws itself in its node's rectangle and may take pointer
// presses (RaycastTarget). Image and Text are graphics.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

struct DrawContext;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Draws the graphic; ctx.space is its canvas's pixel space.
    virtual void DrawGraphic(const DrawContext& ctx) = 0;
    // Whether a press at this canvas point lands on the element (inside its rectangle by
    // default; the tutorial mask overrides it to let presses through its hole).
    virtual bool HitTest(Vec2 canvasPoint) const;

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

// Whether a canvas point lies inside a node's rectangle (rotation and scale included).
bool RectContains(const Node& node, Vec2 canvasPoint);

}  // namespace engine
