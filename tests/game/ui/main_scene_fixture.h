#pragma once
// The main scene on the test harness, as the game builds it, and the screen point of a node
// for driving the pointer by hand (drags, presses that are not taps).

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "tests/harness/harness.h"

namespace game::testing_ui {

// Builds the main scene on the harness's current world and runs its first frame. With
// `guideAnswered` the first-run guide tip (which stops time) is taken as already answered.
inline engine::Scene& LoadMain(testing_support::Harness& harness, bool guideAnswered = true) {
    if (guideAnswered) harness.Prefs().SetInt(keys::kIsGuide.name, 1);
    engine::Scene& scene = harness.LoadScene(kMainSceneIndex);
    harness.StepFrames(1);
    return scene;
}

// The node's centre in screen pixels as the input reports them (origin bottom-left).
inline engine::Vec2 ScreenPoint(testing_support::Harness& harness, engine::Node& node) {
    const engine::Rect r = node.LocalRect();
    const engine::Vec3 centre = node.TransformPoint({r.x + r.width / 2, r.y + r.height / 2});
    const engine::Vec2 size = engine::ScreenSize(harness.World());
    engine::Canvas* canvas = node.GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->Mode() == engine::CanvasMode::kScreen) {
        const engine::Vec2 px = canvas->ScreenSpace(size).ToPixels(centre);
        return {px.x, size.y - px.y};
    }
    engine::Camera* camera = engine::Camera::Main(harness.World());
    return camera ? camera->WorldToScreen(centre) : engine::Vec2{};
}

}  // namespace game::testing_ui
