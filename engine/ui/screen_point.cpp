/*
 * Converts a screen point to a node's local space by undoing first the projection of the root
 * canvas it is drawn with, then the node's own transform.
 */
#include "engine/ui/screen_point.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// The canvas the node is drawn with: the nearest enabled one that sorts on its own.
const Canvas* RootCanvasOf(const Node& node) {
    // The search starts at the node itself, so a root canvas finds itself.
    for (const Node* n = &node; n; n = n->Parent()) {
        if (const auto* canvas = n->GetComponent<Canvas>();
            canvas && canvas->Enabled() && canvas->IsRootCanvas()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Canvas* canvas = RootCanvasOf(node);
    if (!canvas) return std::nullopt;
    World& world = node.GetWorld();
    Vec3 point;
    if (canvas->Mode() == CanvasMode::kScreen) {
        const Vec2 screen = ScreenSize(world);
        // Canvas pixels count down from the top: on a screen 1080 high, y 100 becomes 980.
        point = canvas->ScreenSpace(screen).FromPixels({screenPoint.x, screen.y - screenPoint.y});
    } else {
        const Camera* camera = Camera::Main(world);
        if (!camera) return std::nullopt;
        point = camera->ScreenToWorld(screenPoint);
    }
    return node.InverseTransformPoint(point).XY();
}

}  // namespace engine
