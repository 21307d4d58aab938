/*
 * Maps between world units and screen pixels from the camera node's position and half-height.
 * WorldSpace works with y growing downward; WorldToScreen and ScreenToWorld fetch the current
 * surface size and flip y around it.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {

void Camera::Awake() {
    GetScene().RegisterInstance(*this);
}

Camera* Camera::Main(World& world) {
    if (Scene* active = world.ActiveScene()) {
        // The active scene's camera wins; otherwise the first loaded scene holding one supplies
        // it.
        if (Camera* c = active->Instance<Camera>()) return c;
    }
    for (Scene* scene : world.Scenes()) {
        if (Camera* c = scene->Instance<Camera>()) return c;
    }
    return nullptr;
}

Vec2 ScreenSize(const World& world) {
    const Renderer* renderer = const_cast<World&>(world).GetServices().renderer;
    if (renderer)
        return {static_cast<float>(renderer->Width()), static_cast<float>(renderer->Height())};
    return {540, 960};
}

PixelSpace Camera::WorldSpace(Vec2 screenSize) const {
    PixelSpace space;
    // A 960-pixel-high screen and half-height 20 give 960 / 40 = 24 pixels per unit. The
    // half-height must not be zero.
    space.scale = screenSize.y / (2 * orthographicSize_);
    const Vec3 centre = GetNode().Position();
    space.origin = {screenSize.x / 2 - centre.x * space.scale,
                    screenSize.y / 2 + centre.y * space.scale};
    return space;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const Vec2 size = ScreenSize(GetWorld());
    const Vec2 px = WorldSpace(size).ToPixels(world);
    return {px.x, size.y - px.y};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 size = ScreenSize(GetWorld());
    // Undoes the y flip before the inverse mapping, mirroring WorldToScreen.
    return WorldSpace(size).FromPixels({screen.x, size.y - screen.y});
}

}  // namespace engine
