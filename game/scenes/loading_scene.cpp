/*
 * Builds the loading screen and registers both scenes with the scene manager. The screen is one
 * canvas holding a background, a logo and a progress bar; the Loading component on that canvas is
 * given the logo, the bar's fill and the percentage label to work with. The main scene's builder
 * is only handed over here, under its index.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/adapt_ui.h"
#include "game/ui/loading.h"

namespace game {

using namespace ui;

void BuildLoadingScene(engine::Scene& scene) {
    engine::Node& cameraNode = scene.Root().AddChild("Main Camera");
    cameraNode.AddComponent<engine::Camera>().SetBackground(engine::Color::FromBytes(40, 34, 72));
    engine::Node& canvasNode = Group(scene.Root(), "Canvas", Centre({}, {1080, 1920}));
    canvasNode.AddComponent<engine::Canvas>();
    canvasNode.AddComponent<AdaptUi>();
    // Negative margins make the picture larger than the canvas, 1480 by 2720 against 1080 by 1920,
    // so screens of other proportions show no bare edge.
    Picture(canvasNode, "Background", Fill(-200, -400, -200, -400), "loading/background")
        .SetPreserveAspect(false);
    auto& loading = canvasNode.AddComponent<Loading>();
    loading.logo = &Picture(canvasNode, "Logo", Centre({0, 300}, {600, 420}), "loading/logo");
    Localized(canvasNode, "Title", Centre({0, 20}, {900, 150}), "game.title", 110, kWhite);
    // The bar and its texts stand over the busy building picture: a dark plate keeps them
    // readable.
    Picture(canvasNode, "Plate", Centre({0, -725}, {980, 330}), "ui/resource_bar", true);
    engine::Image& frame =
        Picture(canvasNode, "Bar", Centre({0, -640}, {800, 64}), "loading/bar_frame", true);
    engine::Image& fill = Picture(frame.GetNode(), "Fill", Fill(), "loading/bar_fill", false);
    // Progress is shown by the filled share of the picture, not by its width. It starts at 0 to
    // agree with the "0%" label.
    fill.SetFill(engine::FillMethod::kHorizontal);
    fill.SetFillAmount(0);
    loading.progress = &fill;
    loading.loadingPercentageText =
        &Label(canvasNode, "Percent", Centre({0, -730}, {400, 80}), "0%", 52, kWhite);
    Localized(canvasNode, "Tip", Centre({0, -820}, {900, 70}), "loading.tip", 40,
              engine::Color{1, 1, 1, 0.9f});
}

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kLoadingSceneIndex, "Loading", BuildLoadingScene);
    scenes.Register(kMainSceneIndex, "Main", BuildMainScene);
}

}  // namespace game
