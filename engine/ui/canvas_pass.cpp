/*
 * Gathers the root canvases of the loaded scenes in sort order, then draws them, lists their nodes
 * or hit-tests them. Drawing hands each tree to Canvas::DrawTree, while DrawnNodes and RaycastAll
 * walk the nodes here, so their tests for inactive nodes and nested canvases have to agree with
 * CanvasPlan::Plan. Hit testing runs through the drawing order backwards, which puts the topmost
 * graphic first. Each canvas has its own pixel space, so a point is converted separately for every
 * screen canvas.
 */
#include "engine/ui/canvas_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_plan.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {

// A nested canvas that sorts on its own, or is disabled, is not part of its parent's tree.
bool SkipsNested(const Node& node) {
    auto* canvas = node.GetComponent<Canvas>();
    return canvas && (!canvas->Enabled() || canvas->IsRootCanvas());
}

// Sizes stop at zero, so rectangles that don't meet give an empty one: x ranges 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and width 0, not -10.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The nodes of one canvas tree as CanvasPlan walks them, with the clip of the masks above.
void CollectDrawn(Node& node, Canvas& canvas, const PixelSpace& space, bool isRoot, Rect clip,
                  std::vector<DrawnNode>& out) {
    // ActiveSelf is enough here: the walk has already stopped at any inactive node above, and the
    // root came from CollectCanvases, which checks the whole hierarchy.
    if (!node.ActiveSelf()) return;
    // The root is exempt because it is itself a root canvas and SkipsNested would drop the entire
    // tree.
    if (!isRoot && SkipsNested(node)) return;
    // clip is passed by value, so a mask narrows it for this node and its descendants but not for
    // its siblings.
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const SDL_Rect own = MaskRect(node, space);
        clip = Intersection(clip, {static_cast<float>(own.x), static_cast<float>(own.y),
                                   static_cast<float>(own.w), static_cast<float>(own.h)});
    }
    out.push_back({&node, &canvas, clip});
    for (int i = 0; i < node.ChildCount(); ++i)
        CollectDrawn(*node.Child(i), canvas, space, false, clip, out);
}

void CollectCanvases(Node& node, CanvasMode mode, std::vector<Canvas*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* c = node.GetComponent<Canvas>();
        c && c->IsActiveAndEnabled() && c->Mode() == mode && c->IsRootCanvas()) {
        out.push_back(c);
    }
    // The walk goes on below a canvas it has found, so a nested canvas that sorts on its own gets
    // its own entry.
    for (int i = 0; i < node.ChildCount(); ++i)
        CollectCanvases(*node.Child(i), mode, out);
}

std::vector<Canvas*> CanvasesOf(World& world, CanvasMode mode) {
    std::vector<Canvas*> canvases;
    for (Scene* scene : world.Scenes()) {
        if (scene->IsLoaded()) CollectCanvases(scene->Root(), mode, canvases);
    }
    // The sort must be stable: canvases of equal order keep scene and tree order. Orders 0, 1, 0
    // come out as first, third, second.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() < b->SortOrder();
    });
    return canvases;
}

void CollectHits(Node& node, Vec2 point, bool isRoot, std::vector<Graphic*>& hits) {
    if (!node.ActiveSelf()) return;
    if (!isRoot && SkipsNested(node)) return;
    // A point outside an enabled mask rules out the node's own graphics and its whole subtree,
    // just as the clip hides them.
    if (auto* mask = node.GetComponent<RectMask>();
        mask && mask->Enabled() && !RectContains(node, point)) {
        return;
    }
    for (const auto& c : node.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->IsActiveAndEnabled() && g->RaycastTarget() && g->HitTest(point))
            hits.push_back(g);
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        CollectHits(*node.Child(i), point, false, hits);
}

// Hits of one canvas, topmost first, appended to hits.
void HitCanvas(Canvas& canvas, Vec2 point, std::vector<Graphic*>& hits) {
    // Hits are collected in drawing order and reversed per canvas: A, B, C becomes C, B, A.
    // Callers go from the top canvas down, so appending keeps the whole list topmost first.
    std::vector<Graphic*> canvasHits;
    CollectHits(canvas.GetNode(), point, true, canvasHits);
    hits.insert(hits.end(), canvasHits.rbegin(), canvasHits.rend());
}

}  // namespace

std::vector<Canvas*> ScreenCanvases(World& world) {
    return CanvasesOf(world, CanvasMode::kScreen);
}

void InstallCanvasPass(Renderer& renderer) {
    // The canvases are found again only when the world's structure changed.
    struct Found {
        const World* world = nullptr;
        std::uint64_t version = 0;
        std::vector<Canvas*> canvases;
    };
    renderer.AddPass([found = Found{}](World& world, DrawContext& ctx) mutable {
        // The list holds plain pointers, so it relies on the structure version changing whenever a
        // canvas goes away. The world is compared too, as two worlds could have equal versions.
        if (found.world != &world || found.version != world.StructureVersion()) {
            found = {&world, world.StructureVersion(), ScreenCanvases(world)};
        }
        const Vec2 screen{static_cast<float>(ctx.width), static_cast<float>(ctx.height)};
        for (Canvas* canvas : found.canvases) {
            // Tested on every draw, because a canvas may have been switched off since the list was
            // built.
            if (!canvas->IsActiveAndEnabled()) continue;
            // A copy, so that setting this canvas's space leaves the caller's context alone.
            DrawContext canvasCtx = ctx;
            canvasCtx.space = canvas->ScreenSpace(screen);
            canvas->DrawTree(canvasCtx);
        }
    });
}

std::vector<DrawnNode> DrawnNodes(World& world) {
    const Vec2 screen = ScreenSize(world);
    std::vector<DrawnNode> out;
    for (Canvas* canvas : ScreenCanvases(world)) {
        CollectDrawn(canvas->GetNode(), *canvas, canvas->ScreenSpace(screen), true,
                     {0, 0, screen.x, screen.y}, out);
    }
    return out;
}

std::vector<Graphic*> RaycastAll(World& world, Vec2 screenPoint) {
    const Vec2 screen = ScreenSize(world);
    std::vector<Graphic*> hits;
    const auto canvases = ScreenCanvases(world);
    // Pointer y runs opposite to the y of PixelSpace, so it is flipped: on a screen 960 high, 100
    // becomes 860.
    const Vec2 pixel{screenPoint.x, screen.y - screenPoint.y};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        HitCanvas(**it, (*it)->ScreenSpace(screen).FromPixels(pixel).XY(), hits);
    }
    // World canvases (bubbles over tenants) lie under every screen canvas.
    if (Camera* camera = Camera::Main(world)) {
        // One point serves all world canvases, since they share the main camera's space. Without a
        // main camera they get no hits.
        const Vec2 worldPoint = camera->WorldSpace(screen).FromPixels(pixel).XY();
        const auto worldCanvases = CanvasesOf(world, CanvasMode::kWorld);
        for (auto it = worldCanvases.rbegin(); it != worldCanvases.rend(); ++it) {
            HitCanvas(**it, worldPoint, hits);
        }
    }
    return hits;
}

Vec2 PointerPositionOf(World& world, Node& node) {
    const Rect r = node.LocalRect();
    const Vec3 centre = node.TransformPoint({r.x + r.width / 2, r.y + r.height / 2});
    const Vec2 size = ScreenSize(world);
    Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (canvas && canvas->Mode() == CanvasMode::kScreen) {
        // The reverse of the conversion in RaycastAll: canvas point to pixels, then the same flip
        // of y.
        const Vec2 px = canvas->ScreenSpace(size).ToPixels(centre);
        return {px.x, size.y - px.y};
    }
    if (Camera* camera = Camera::Main(world)) return camera->WorldToScreen(centre);
    return {};
}

}  // namespace engine
