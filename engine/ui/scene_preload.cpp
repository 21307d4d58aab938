#include "engine/ui/scene_preload.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localized_text.h"

namespace engine {

namespace {

// Whether a component of a scene not woken yet will be drawn once it is: enabled, on a node
// shown in its tree.
bool WillShow(const Component& c) {
    return c.Enabled() && c.GetNode().ActiveInHierarchy();
}

void DrawGraphics(Node& node, const DrawContext& ctx, bool isRoot) {
    if (!node.ActiveSelf()) return;
    if (auto* nested = node.GetComponent<Canvas>(); !isRoot && nested && nested->IsRootCanvas())
        return;
    // The translation a label will show once it wakes, so its text can be rendered now.
    if (auto* localized = node.GetComponent<LocalizedText>(); localized && WillShow(*localized))
        localized->Refresh();
    for (const auto& c : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && WillShow(*graphic)) graphic->DrawGraphic(ctx);
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        DrawGraphics(*node.Child(i), ctx, false);
}

// A screen canvas draws its own subtree; every other drawable draws through the camera.
void DrawTree(Node& node, const DrawContext& world, DrawContext& canvas, Vec2 screen) {
    if (!node.ActiveSelf()) return;
    if (auto* root = node.GetComponent<Canvas>();
        root && WillShow(*root) && root->Mode() == CanvasMode::kScreen && root->IsRootCanvas()) {
        root->Layout();
        canvas.space = root->ScreenSpace(screen);
        DrawGraphics(node, canvas, true);
        return;
    }
    for (const auto& c : node.Components()) {
        auto* drawable = dynamic_cast<WorldDrawable*>(c.get());
        if (drawable && world.list && WillShow(*drawable)) drawable->Draw(world);
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        DrawTree(*node.Child(i), world, canvas, screen);
}

}  // namespace

void PreloadScene(Scene& scene) {
    Renderer* found = scene.GetWorld().GetServices().renderer;
    if (!found) return;
    Renderer& renderer = *found;
    DrawList scratch;
    scratch.Reset(renderer.Width(), renderer.Height());
    scratch.BeginItem(scene.Root().Id());
    DrawContext ctx;
    ctx.sdl = renderer.Sdl();
    ctx.list = &scratch;
    ctx.sprites = &renderer.Sprites();
    ctx.text = renderer.Text();
    ctx.textSystem = renderer.Texts();
    ctx.width = renderer.Width();
    ctx.height = renderer.Height();
    const Vec2 screen{static_cast<float>(ctx.width), static_cast<float>(ctx.height)};
    DrawContext world = ctx;
    if (Camera* camera = scene.Root().GetComponentInChildren<Camera>(true)) {
        world.space = camera->WorldSpace(screen);
    } else {
        world.list = nullptr;  // no camera: no world to see
    }
    renderer.Sprites().SetDeferring(true);
    DrawTree(scene.Root(), world, ctx, screen);
    renderer.Sprites().SetDeferring(false);
}

bool PreloadStep(World& world) {
    constexpr double kShare = 0.008;  // seconds a frame
    Renderer* renderer = world.GetServices().renderer;
    if (!renderer) return false;
    renderer->Sprites().RasteriseDeferred(kShare);
    return renderer->Sprites().HasDeferred();
}

}  // namespace engine
