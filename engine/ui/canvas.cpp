/*
 * Sizes a screen canvas's root rectangle in reference units and passes the drawing of its tree to
 * a CanvasPlan. Layout() runs on waking and in each LateUpdate(), using the same scale factor that
 * ScreenSpace() gives the drawing side, so the rectangle exactly fills the screen. World canvases
 * skip the layout and draw through Draw().
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/canvas_plan.h"

namespace engine {

Canvas::Canvas() : plan_(std::make_unique<CanvasPlan>()) {}

// Defined here, where CanvasPlan is complete, because unique_ptr needs the full type to delete it.
Canvas::~Canvas() = default;

void Canvas::DrawTree(const DrawContext& ctx) {
    plan_->Draw(GetNode(), ctx);
}

// Blends in log space so that doubling and halving cancel: 2160 x 960 at match 0.5 gives 2^0 = 1,
// where a plain average gives 1.25. Both screen sides must be above zero.
float Canvas::ScaleFactor(Vec2 screen) const {
    const float byWidth = std::log2(screen.x / kReferenceResolution.x);
    const float byHeight = std::log2(screen.y / kReferenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

PixelSpace Canvas::ScreenSpace(Vec2 screen) const {
    PixelSpace space;
    space.scale = ScaleFactor(screen);
    space.origin = {screen.x / 2, screen.y / 2};
    return space;
}

// World and override-sorting canvases count as roots even when nested; a disabled canvas above is
// skipped and the walk goes on.
bool Canvas::IsRootCanvas() const {
    if (mode_ == CanvasMode::kWorld || overrideSorting_) return true;
    for (const Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return false;
    }
    return true;
}

void Canvas::Layout() {
    if (mode_ != CanvasMode::kScreen || !IsRootCanvas()) return;
    Node& node = GetNode();
    const Vec2 screen = ScreenSize(GetWorld());
    const float scale = ScaleFactor(screen);
    RectTransform rect = node.HasRect() ? node.Rect() : RectTransform{};
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    // At 1080 x 2400 with match 1 the scale is 1.25, so the root becomes 864 x 1920 units.
    rect.sizeDelta = {screen.x / scale, screen.y / scale};
    node.SetRect(rect);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalRotation(0);
    node.SetLocalScale({1, 1, 1});
}

void Canvas::Awake() {
    if (!GetNode().HasRect()) GetNode().SetRect(RectTransform{});
    Layout();
}

// Picks up window resizes and SetMatch(), which does no layout itself.
void Canvas::LateUpdate() {
    Layout();
}

void Canvas::Draw(const DrawContext& ctx) {
    if (mode_ != CanvasMode::kWorld) return;
    // World canvases are in world units already: one canvas unit is one world unit.
    DrawTree(ctx);
}

}  // namespace engine
