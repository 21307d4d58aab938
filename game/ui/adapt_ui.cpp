/*
 * Keeps the canvas's match in step with the window. Enabling and each update both call Adapt,
 * which returns early unless the size differs from the last one measured.
 */
#include "game/ui/adapt_ui.h"

#include "engine/platform/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace game {

float AdaptUi::AspectRatio(float width, float height) {
    return engine::RoundTo2(static_cast<double>(height) / static_cast<double>(width));
}

float AdaptUi::MatchFor(engine::Vec2 screen) {
    const engine::Vec2 reference = engine::Canvas::kReferenceResolution;
    // Compares the two aspect ratios by cross-multiplying: at 1080 × 2400, 2400 × 1080 exceeds
    // 1080 × 1920, giving 0.
    return screen.y * reference.x > screen.x * reference.y ? 0.f : 1.f;
}

void AdaptUi::OnEnable() {
    Adapt();
}

void AdaptUi::Update() {
    Adapt();
}

void AdaptUi::Adapt() {
    const engine::Vec2 screen = engine::ScreenSize(GetWorld());
    if (screen.x == measured_.x && screen.y == measured_.y) return;
    measured_ = screen;
    aspectRatio = AspectRatio(screen.x, screen.y);
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>()) canvas->SetMatch(MatchFor(screen));
}

}  // namespace game
