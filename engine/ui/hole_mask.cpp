/*
 * Draws a colour everywhere but in a hole, and decides which points the mask takes. The same
 * shape, centre and size fields drive the drawing and the hit test, whether set directly or by
 * name. DrawGraphic converts the screen's corners to canvas units, fills the area around the
 * hole's bounding box with strips and, for a circle, fills the corners of that box with a
 * soft-edged rim. A pass area changes only the hit test.
 */
#include "engine/ui/hole_mask.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {

constexpr float kFeatherPixels = 1.5f;  // width of the soft edge of a round hole

// Triangles in canvas space, turned into pixels as they are added to the frame's geometry.
class Mesh {
public:
    // Geometry opens here and closes in the destructor, so vertices and triangles can be added
    // just while the Mesh lives. Copying is disabled because a copy would close it twice.
    explicit Mesh(const DrawContext& ctx) : ctx_(ctx) { ctx_.list->BeginGeometry(nullptr); }
    ~Mesh() { ctx_.list->EndGeometry(); }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Returns the vertex's index in the draw list, which Triangle takes.
    int Vertex(Vec2 canvasPoint, SDL_Color color) {
        const Vec2 px = ctx_.space.ToPixels({canvasPoint.x, canvasPoint.y});
        return ctx_.list->AddVertex({{px.x, px.y}, color, {0, 0}});
    }
    void Triangle(int a, int b, int c) { ctx_.list->AddTriangle(a, b, c); }
    // An axis-aligned box; nothing when it is empty.
    void Box(Vec2 low, Vec2 high, SDL_Color color) {
        // This also drops the strips that vanish when the hole touches or crosses a screen edge.
        if (high.x <= low.x || high.y <= low.y) return;
        const int a = Vertex(low, color), b = Vertex({high.x, low.y}, color);
        const int c = Vertex(high, color), d = Vertex({low.x, high.y}, color);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    const DrawContext& ctx_;
};

// Darkens the screen around a box: four strips, clipped to the screen.
void AroundBox(Mesh& mesh, Rect screen, Vec2 low, Vec2 high, SDL_Color color) {
    const Vec2 s0 = screen.Min(), s1 = screen.Max();
    // Clamping keeps low at or below high, and a hole wholly off screen collapses onto the edge:
    // with the screen's right side at 270, a box from 300 to 400 becomes 270 to 270 and the strips
    // cover everything.
    low = {std::clamp(low.x, s0.x, s1.x), std::clamp(low.y, s0.y, s1.y)};
    high = {std::clamp(high.x, s0.x, s1.x), std::clamp(high.y, s0.y, s1.y)};
    // The lower and upper strips take the full width and the side strips only the height between
    // them. They must not overlap, as a half-transparent colour drawn twice would look darker.
    mesh.Box(s0, {s1.x, low.y}, color);                // below
    mesh.Box({s0.x, high.y}, s1, color);               // above
    mesh.Box({s0.x, low.y}, {low.x, high.y}, color);   // left
    mesh.Box({high.x, low.y}, {s1.x, high.y}, color);  // right
}

// Darkens the corners of the circle's bounding square outside the circle, with a soft edge
// fading to nothing at the circle itself.
void AroundCircle(Mesh& mesh, Vec2 c, float radius, float feather, int perQuarter,
                  SDL_Color color) {
    // The soft edge straddles the radius: radius 50 with feather 2 fades from 51 to 49. The inner
    // radius stops at zero for tiny circles.
    const float outer = radius + feather / 2;
    const float inner = std::max(0.f, radius - feather / 2);
    // Same colour with zero alpha, so only the opacity changes across the edge.
    SDL_Color clear = color;
    clear.a = 0;
    for (int q = 0; q < 4; ++q) {
        // The signs follow the quarter's angles: q = 0 is right and up, 1 left and up, 2 left and
        // down, 3 right and down.
        const float sx = q == 0 || q == 3 ? 1.f : -1.f;
        const float sy = q < 2 ? 1.f : -1.f;
        const int corner = mesh.Vertex({c.x + sx * outer, c.y + sy * outer}, color);
        int prevOuter = -1, prevInner = -1;
        for (int i = 0; i <= perQuarter; ++i) {
            // Quarter q starts at q * 90 degrees: q = 1, i = 4 of 8 gives 1.5 * 90 = 135 degrees.
            const float angle =
                (q + static_cast<float>(i) / perQuarter) * std::numbers::pi_v<float> / 2;
            const Vec2 dir{std::cos(angle), std::sin(angle)};
            const int o = mesh.Vertex(c + dir * outer, color);
            const int n = mesh.Vertex(c + dir * inner, clear);
            // The first pass only creates vertices; each later one adds a solid triangle from the
            // corner to the rim and two that form the fading band.
            if (i > 0) {
                mesh.Triangle(corner, prevOuter, o);
                mesh.Triangle(prevInner, prevOuter, o);
                mesh.Triangle(prevInner, o, n);
            }
            prevOuter = o;
            prevInner = n;
        }
    }
}

}  // namespace

HoleMask::HoleMask() {
    SetColor({0, 0, 0, 0.7f});
}

void HoleMask::SetCircle(Vec2 center, float radius) {
    shape_ = HoleShape::kCircle;
    center_ = center;
    radius_ = radius;
}

void HoleMask::SetRectangle(Vec2 center, Vec2 halfSize) {
    shape_ = HoleShape::kRect;
    center_ = center;
    halfSize_ = halfSize;
}

void HoleMask::SetVector(std::string_view name, Vec3 value) {
    // With asserts compiled out, any name sets the centre, and the cast keeps the parameter from
    // counting as unused.
    assert(name == kCenter && "the mask has one vector value, _Center");
    (void)name;
    center_ = value.XY();
}

Vec3 HoleMask::GetVector(std::string_view name) const {
    assert(name == kCenter && "the mask has one vector value, _Center");
    (void)name;
    return {center_.x, center_.y, 0};
}

void HoleMask::SetFloat(std::string_view name, float value) {
    if (name == kSlider) {
        radius_ = value;
    } else if (name == kSliderX) {
        halfSize_.x = value;
    } else {
        // With asserts compiled out, an unknown name ends up as the half height.
        assert(name == kSliderY && "the mask's float values are _Slider, _SliderX, _SliderY");
        halfSize_.y = value;
    }
}

float HoleMask::GetFloat(std::string_view name) const {
    if (name == kSlider) return radius_;
    if (name == kSliderX) return halfSize_.x;
    assert(name == kSliderY && "the mask's float values are _Slider, _SliderX, _SliderY");
    return halfSize_.y;
}

bool HoleMask::InsideHole(Vec2 p) const {
    const Vec2 d = p - center_;
    switch (shape_) {
        case HoleShape::kNone:
            return true;
        case HoleShape::kCircle:
            return d.Length() <= radius_;
        case HoleShape::kRect:
            return std::abs(d.x) <= halfSize_.x && std::abs(d.y) <= halfSize_.y;
    }
    return true;
}

bool HoleMask::HitTest(Vec2 canvasPoint) const {
    // Tested first, so a pass area that is still set can't make an open mask take presses.
    if (shape_ == HoleShape::kNone) return false;
    if (passArea_) return !passArea_->Contains(canvasPoint);
    return !InsideHole(canvasPoint);
}

void HoleMask::DrawGraphic(const DrawContext& ctx) {
    if (shape_ == HoleShape::kNone) return;
    const SDL_Color color = Tinted(ctx, GetColor());
    // A fully transparent mask skips drawing, but HitTest doesn't look at the colour and still
    // takes presses.
    if (color.a == 0) return;
    const Vec3 topLeft = ctx.space.FromPixels({0, 0});
    const Vec3 bottomRight =
        ctx.space.FromPixels({static_cast<float>(ctx.width), static_cast<float>(ctx.height)});
    // Canvas y grows upwards while pixel y grows downwards, so the low corner takes its x from the
    // top left and its y from the bottom right.
    const Rect screen{topLeft.x, bottomRight.y, bottomRight.x - topLeft.x,
                      topLeft.y - bottomRight.y};
    Mesh mesh(ctx);
    if (shape_ == HoleShape::kRect) {
        AroundBox(mesh, screen, center_ - halfSize_, center_ + halfSize_, color);
    } else {
        // A negative radius draws as zero.
        const float radius = std::max(0.f, radius_);
        // Divided by the scale so the edge keeps its width in pixels: at scale 2 it is 0.75 canvas
        // units.
        const float feather = kFeatherPixels / ctx.space.scale;
        const float outer = radius + feather / 2;
        // The strips leave open a square reaching outer from the centre on each side, exactly the
        // one AroundCircle fills.
        AroundBox(mesh, screen, center_ - Vec2{outer, outer}, center_ + Vec2{outer, outer}, color);
        // About one segment per 6 pixels of the rim.
        const float rim = outer * ctx.space.scale * 2 * std::numbers::pi_v<float>;
        // A rim of 600 pixels gives 600 / 24 = 25 segments per quarter, 100 in all. The limits
        // keep small circles round and cap the vertices of huge ones.
        const int perQuarter = std::clamp(static_cast<int>(std::ceil(rim / 24)), 8, 64);
        AroundCircle(mesh, center_, radius, feather, perQuarter, color);
    }
}

}  // namespace engine
